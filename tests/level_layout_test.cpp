// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/game_state.h"
#include "game/level_layout.h"
#include "game/scroll.h"
#include "gfx/sprite_sheet.h"
#include "levels/level_data.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

// Checks, on five sample levels, that starting a level loads its bricks, scroll steps and tint
// while the background keeps its scroll position. The tint is read back from the sprite sheet's
// palette, so a screen and a sheet are set up first.
TEST(LevelStart, TakesTheLevelsBricksScrollStepsAndTintButKeepsTheScrollOffsets) {
    OpenTestScreen(false);
    MakeBlankSheet();
    struct {
        int index, stepX, stepY, r, g, b, bricks;
    } cases[] = {{0, 1, 1, 150, 100, 180, 65},
                 {1, 1, 0, 200, 100, 100, 97},
                 {2, 0, 1, 100, 200, 50, 91},
                 {16, 0, 1, 120, 50, 130, 169},
                 {24, 1, 0, 80, 20, 10, 72}};
    for (const auto& c : cases) {
        // Nonzero offsets are set before every start, so a reset to 0 would show.
        ScrollX = 37;
        ScrollY = 81;
        StartLevelLayout(c.index);
        EXPECT_EQ(ScrollStepX, c.stepX) << c.index;
        EXPECT_EQ(ScrollStepY, c.stepY) << c.index;
        EXPECT_EQ(ScrollX, 37);
        EXPECT_EQ(ScrollY, 81);
        EXPECT_EQ(BricksLeft, c.bricks) << c.index;
        const SDL_Color* ramp = SpriteSheet->format->palette->colors;
        EXPECT_EQ(ramp[253].r, c.r);
        EXPECT_EQ(ramp[253].g, c.g);
        EXPECT_EQ(ramp[253].b, c.b);
        // Entry 238 holds 5/20 of the full colour, cut to a whole number: 150 gives 37.5, stored
        // as 37.
        EXPECT_EQ(ramp[238].r, static_cast<int>(static_cast<float>(c.r) * 5.0f / 20.0f));
    }
}
