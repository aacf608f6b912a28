// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The busy play frame that the drawing and logic benchmarks measure and the sheet-copy
// test draws twice: the fullest level (level 17) with every table of moving objects in
// use, and the screen and sprite sheet to draw it on.
#pragma once

constexpr int FullestLevel = 16; // level 17, the most bricks

// For the tests (the benchmarks refuse a stand-in: bench/bench_screen.h): opens the
// screen on the dummy driver and loads the generated sheet from the current
// directory once; without one, a synthetic sheet with every pixel opaque. Returns which
// of the two is drawn ("generated sheet" or "synthetic sheet").
const char* PrepareScreenAndSheet(bool hiRes);

// Shows a level's field as play does: its bricks, its tint and its scrolling (on), with
// the ball spin and the statistics line on.
void ShowLevelField(int level);

// Fills GameState with a frame in full play: score and lives to redraw, a 48-pixel paddle
// with the gun, three balls in flight (one against the top-right walls), a falling
// capsule, three hazards (two against the walls), eight shots rising and a full table of
// debris with bomb pieces. Other fields are left as they are.
void FillBusyFrameObjects();
