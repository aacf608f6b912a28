// Losing a life.
#pragma once

constexpr int GameOverFrames = 80;

// The paddle has finished exploding: one life less (the game-over countdown starts at the
// last), and play restarts with one ball waiting on the paddle. The paddle keeps its
// place; the bricks, hazards, debris and the level banner are left as they are.
void LoseLife();
