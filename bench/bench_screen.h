// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The screen and the sprite sheet the drawing benchmarks draw on.
#pragma once

// Opens the screen on the dummy driver and, once, loads the generated sprite sheet from
// the build's run directory (its path is compiled in), whatever the directory the
// benchmarks run from. Without that sheet the benchmarks stop with a message: a
// stand-in sheet would measure other blits (all opaque) than the game's.
void PrepareBenchScreen(bool hiRes);
