// The paddle: its two halves (or its explosion), the gun turret on it, and the steps its
// explosion, gun and width take each frame it is drawn.
#pragma once

// The paddle at height py. Called only while the game is not over.
void DrawPaddle(int py);
