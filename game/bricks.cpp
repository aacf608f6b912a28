#include "game/bricks.h"

void CollideBallWithBricks(int) {}
void StrikeBrick(int, int) {}
void BreakBrick(int, int, float) {}
