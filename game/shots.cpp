#include "game/shots.h"

void FireShot(int) {}
void UpdateShots() {}
