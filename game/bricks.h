// What each brick code does when a ball or a shot hits it, and how a ball finds the
// bricks it touches.
#pragma once

#include "game/game_state.h"

// Finds the bricks ball i touches this frame, deflects it, and applies the hits.
void CollideBallWithBricks(int ball);

// The non-destroying hit of a code of 10 or more (10 -> 19, 20 -> 29, 40 -> 69, 60 -> 59,
// 50 -> 49; other codes unchanged).
void StrikeBrick(int row, int column);

// Destroys a code 1-9 brick: the cell empties, BricksLeft - 1, 10 points, and a debris
// piece falls with the given speed when the debris table has room.
void BreakBrick(int row, int column, float debrisSpeed);
