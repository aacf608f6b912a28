// The paddle: steering from the mouse or the demo rule, the launch wait, firing, and
// the release of balls held by the sticky paddle.
#pragma once

// Every held ball leaves the paddle with the velocity of a paddle bounce at its X.
void ReleaseHeldBalls();
