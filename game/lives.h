// Losing a life and the extra life for passing 10000 points.
#pragma once

// The paddle has finished exploding: one life less and play restarts with one ball.
void LoseLife();
