// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Every level can be cleared by playing it: the autoplayer starts a player's game at the
// level, through the level choice, and breaks every brick that must go within the budget.
#include "game/game_state.h"
#include "harness/script.h"
#include "levels/brick_codes.h"
#include "levels/level_data.h"
#include "platform/game_random.h"
#include "store/settings.h"
#include "tests/support/autoplayer.h"
#include "tests/support/fixture.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// Ten minutes of play at 50 frames per second, over as many games as it takes.
constexpr int FrameBudget = 30000;

class AutoplayLevel : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        GameSettings = DefaultSettings;
        OpenTestScreen(false);
        MakeBlankSheet();
        Script.RecordDelays = false;
    }
};

TEST_P(AutoplayLevel, IsClearedByBreakingItsBricks) {
    const int level = GetParam();
    const LevelRun run = PlayLevelUntilCleared(level, FrameBudget);
    std::printf("level %d: %s in %d frames, %d game(s), %d given up, %d lives lost\n", level + 1,
                run.Cleared ? "cleared" : "NOT cleared", run.Frames, run.Games, run.Abandoned,
                run.LivesLost);
    RecordProperty("frames", run.Frames);
    EXPECT_TRUE(run.Cleared) << "level " << level + 1 << " is not cleared in " << FrameBudget
                             << " frames; " << BricksLeft << " bricks left";
    EXPECT_EQ(LevelIndex, level) << "the level choice started another level";
    EXPECT_EQ(run.BrokenRule, nullptr) << run.BrokenRule << " after frame " << run.BrokenAt;
    // Cleared by the bricks, not through the exit door: none that needs a hit is left.
    for (int cell = 0; cell < GridCells && run.Cleared; cell++) {
        const int32_t code = BrickGrid[cell];
        const bool needsHits = (code >= FirstPlainBrick && code < SolidBrick) ||
                               (code >= ArmouredBrick && code <= ArmouredBrickHit);
        EXPECT_FALSE(needsHits) << "row " << cell / GridColumns << " column " << cell % GridColumns
                                << " still holds code " << code;
    }
}

// No level has a region that a ball can enter and not leave: played with eight seeds of
// the autoplayer's tie-breaks, no ball in flight goes 3000 frames (a minute, three stall
// nudges) without the paddle and without hitting a brick while bricks that count are left.
// A ball behind the bricks, breaking them by itself, is not trapped however long it stays.
// Each level prints one row: per seed the longest such stretch and the longest absence
// from the paddle.
TEST_P(AutoplayLevel, NoBallIsTrappedAwayFromThePaddleAndTheBricks) {
    const int level = GetParam();
    char row[200];
    int used = std::snprintf(row, sizeof row, "level %d idle/away:", level + 1);
    for (uint32_t seed = 1; seed <= 8; seed++) {
        const LevelRun run = PlayLevelUntilCleared(level, FrameBudget, seed);
        used += std::snprintf(row + used, sizeof row - static_cast<size_t>(used), " %d/%d",
                              run.LongestIdle, run.LongestAway);
        EXPECT_LT(run.LongestIdle, 3000)
            << "level " << level + 1 << ", seed " << seed << ": a ball went without the "
            << "paddle and without a brick up to frame " << run.LongestIdleAt;
    }
    std::printf("%s\n", row);
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayLevel, ::testing::Range(0, LevelCount),
                         [](const ::testing::TestParamInfo<int>& param) {
                             const int number = param.param + 1;
                             return std::string("Level") + (number < 10 ? "0" : "") +
                                    std::to_string(number);
                         });

// The levels follow one another in one game, and after the last the congratulations
// screen takes a key and the next lap begins at the first level.
TEST(Autoplayer, PlaysTheWholeGameThroughInOneGame) {
    GameSettings = DefaultSettings;
    OpenTestScreen(false);
    MakeBlankSheet();
    Script.RecordDelays = false;
    const GameRun run = PlayWholeGame(250000);
    std::printf("whole game: %d levels in %d frames, %d lives lost\n", run.LevelsCleared,
                run.Frames, run.LivesLost);
    EXPECT_EQ(run.LevelsCleared, LevelCount);
    EXPECT_EQ(run.Lap, 1);
    EXPECT_EQ(run.LevelIndex, 0);
    EXPECT_GT(GameState.Lives, 0);
    EXPECT_EQ(run.BrokenRule, nullptr) << run.BrokenRule << " after frame " << run.BrokenAt;
}

// The autoplayer only looks: choosing an input leaves every part of the game as it was,
// also on the last level, where its look-ahead moves the drifting field and puts it back.
// The choice is made while the ball waits to launch, when every paddle position's launch
// is traced.
TEST(Autoplayer, ChoosingAnInputChangesNothingInTheGame) {
    GameSettings = DefaultSettings;
    OpenTestScreen(false);
    MakeBlankSheet();
    for (const int level : {0, 24}) {
        SCOPED_TRACE(level);
        PlayLevelUntilCleared(level, 1);
        ASSERT_GT(GameState.LaunchTimer, 0);
        const GameStateRecord before = GameState;
        static int32_t grid[GridCells];
        std::memcpy(grid, BrickGrid, sizeof grid);
        const int64_t globals[] = {FieldOffsetX, FieldOffsetY, FieldStepX, FieldStepY,
                                   FrameCounter, BricksLeft,   LevelIndex, GameRandomSeed};
        ResetAutoplayer(7); // forgets the launch aim, so it is traced anew
        ChooseAutoplayInput();
        EXPECT_EQ(std::memcmp(&before, &GameState, sizeof before), 0);
        EXPECT_EQ(std::memcmp(grid, BrickGrid, sizeof grid), 0);
        const int64_t after[] = {FieldOffsetX, FieldOffsetY, FieldStepX, FieldStepY,
                                 FrameCounter, BricksLeft,   LevelIndex, GameRandomSeed};
        EXPECT_EQ(std::memcmp(globals, after, sizeof after), 0);
    }
}

} // namespace
