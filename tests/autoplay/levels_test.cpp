// Every level can be cleared by playing it: the autoplayer starts a player's game at the
// level, through the level choice, and breaks every brick that must go within the budget.
#include "game/game_state.h"
#include "levels/brick_codes.h"
#include "levels/level_data.h"
#include "platform/script.h"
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
    // Cleared by the bricks, not through the exit door: none that needs a hit is left.
    for (int cell = 0; cell < GridCells && run.Cleared; cell++) {
        const int32_t code = BrickGrid[cell];
        const bool needsHits = (code >= FirstPlainBrick && code < SolidBrick) ||
                               (code >= ArmouredBrick && code <= ArmouredBrickHit);
        EXPECT_FALSE(needsHits) << "row " << cell / GridColumns << " column " << cell % GridColumns
                                << " still holds code " << code;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayLevel, ::testing::Range(0, LevelCount),
                         [](const ::testing::TestParamInfo<int>& param) {
                             const int number = param.param + 1;
                             return std::string("Level") + (number < 10 ? "0" : "") +
                                    std::to_string(number);
                         });

// The autoplayer only looks: choosing an input leaves every part of the game as it was,
// also on the last level, where its look-ahead moves the drifting field and puts it back.
TEST(Autoplayer, ChoosingAnInputChangesNothingInTheGame) {
    GameSettings = DefaultSettings;
    OpenTestScreen(false);
    MakeBlankSheet();
    for (const int level : {0, 24}) {
        SCOPED_TRACE(level);
        PlayLevelUntilCleared(level, 400);
        const GameStateRecord before = GameState;
        static int32_t grid[GridCells];
        std::memcpy(grid, BrickGrid, sizeof grid);
        const int32_t offsets[] = {FieldOffsetX, FieldOffsetY, FieldStepX, FieldStepY,
                                   FrameCounter, BricksLeft,   LevelIndex};
        for (int i = 0; i < 50; i++) {
            ChooseAutoplayInput();
        }
        EXPECT_EQ(std::memcmp(&before, &GameState, sizeof before), 0);
        EXPECT_EQ(std::memcmp(grid, BrickGrid, sizeof grid), 0);
        const int32_t after[] = {FieldOffsetX, FieldOffsetY, FieldStepX, FieldStepY,
                                 FrameCounter, BricksLeft,   LevelIndex};
        EXPECT_EQ(std::memcmp(offsets, after, sizeof after), 0);
    }
}

} // namespace
