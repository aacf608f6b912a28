#include "game/ball.h"

void UpdateBalls() {}
void BounceVelocity(Ball&) {}
void SpeedUpBalls() {}
