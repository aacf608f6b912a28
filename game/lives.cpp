#include "game/lives.h"

void LoseLife() {}
