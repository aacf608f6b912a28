// Falling debris of destroyed bricks, its catch with the combo, and the score markers.
#pragma once

// A destroyed brick's piece at its cell corner, when the table has room.
void AddDebris(int x, float y, float vy, int kind);

void CatchDebris();
void MoveDebris();
