// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "platform/game_random.h"

#include <gtest/gtest.h>

// Draws of the sequence from seed 1999, computed apart from the game: where the
// 32-bit seed is 2^31 - 1 or more the draw is the seed less 2^31 - 1, elsewhere the seed.
TEST(GameRandom, DrawsFromSeed1999AndAgainAfterReseeding) {
    const struct {
        int Draw;
        uint32_t Seed;
        int32_t Value;
    } cases[] = {
        {2, 2811220069u, 663736422},  {3, 4242059578u, 2094575931},  {4, 2065650155u, 2065650155},
        {5, 4262308680u, 2114825033}, {1000, 244998119u, 244998119},
    };
    for (int pass = 0; pass < 2; pass++) {
        SeedGameRandom(1999);
        int drawn = 0;
        for (const auto& c : cases) {
            int32_t value = 0;
            while (drawn < c.Draw) {
                value = GameRandom();
                ASSERT_GE(value, 0) << "draw " << drawn + 1;
                drawn++;
            }
            EXPECT_EQ(value, c.Value) << "draw " << c.Draw << ", pass " << pass;
            EXPECT_EQ(GameRandomSeed, c.Seed) << "draw " << c.Draw << ", pass " << pass;
        }
    }
}

TEST(GameRandom, FirstDrawsFromSeed1999) {
    SeedGameRandom(1999);
    // (1999 * 1103515245 + 12345) mod 2^32 = 2608764252, which is 461280605 mod 2^31 - 1.
    EXPECT_EQ(GameRandom(), 461280605);
    EXPECT_EQ(GameRandomSeed, 2608764252u);
}
