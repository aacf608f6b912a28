// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "bench/bench_screen.h"

#include "gfx/sprite_sheet.h"
#include "tests/support/fixture.h"

#include <cstdio>
#include <cstdlib>

// Readies the screen before the sheet, and reads the sheet only while SpriteSheet is null, so
// repeated calls reuse it.
void PrepareBenchScreen(bool hiRes) {
    // SDL reads this variable when video starts, so it must be set before the screen opens.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    OpenTestScreen(hiRes);
    if (!SpriteSheet) {
        SpriteSheet = LoadSpriteSheet(QUENVARIX_BENCH_SHEET);
    }
    if (!SpriteSheet) {
        std::fprintf(stderr,
                     "benchmarks: no sprite sheet at %s; build it first (the content "
                     "target)\n",
                     QUENVARIX_BENCH_SHEET);
        std::exit(1);
    }
}
