#include "game/paddle.h"

void ReleaseHeldBalls() {}
