#include "platform/game_random.h"

#include <gtest/gtest.h>

TEST(GameRandom, FollowsTheRecurrenceFromSeed1999) {
    SeedGameRandom(1999);
    uint64_t seed = 1999;
    for (int i = 0; i < 1000; i++) {
        seed = (seed * 1103515245ull + 12345ull) % 4294967296ull;
        int64_t expected = static_cast<int64_t>(seed % 2147483647ull);
        int32_t value = GameRandom();
        ASSERT_EQ(value, expected) << "draw " << i;
        ASSERT_GE(value, 0);
    }
}

TEST(GameRandom, FirstDrawsFromSeed1999) {
    SeedGameRandom(1999);
    // (1999 * 1103515245 + 12345) mod 2^32 = 2608764252, which is 461280605 mod 2^31 - 1.
    EXPECT_EQ(GameRandom(), 461280605);
    EXPECT_EQ(GameRandomSeed, 2608764252u);
}
