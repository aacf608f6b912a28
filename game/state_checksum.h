// Fingerprints of the program's state and of the screen, for replays: two runs that
// agree on these after every frame played the same game.
#pragma once

#include <cstdint>

// 64-bit FNV-1a over GameState field by field, BrickGrid, the play-screen globals, the
// scroll state, SpeedFactor, the random seed, the mouse as last read, the options and the
// high-score table. Floats enter by their exact bits.
uint64_t StateChecksum();

// 64-bit FNV-1a over the display surface's size and the pixels of every row (not the row
// padding); 0 when no screen is open.
uint64_t ScreenChecksum();
