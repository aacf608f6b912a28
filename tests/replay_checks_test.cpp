// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/debris.h"
#include "game/game_state.h"
#include "game/level_layout.h"
#include "game/scroll.h"
#include "game/state_checksum.h"
#include "gfx/screen.h"
#include "gfx/screen_checksum.h"
#include "harness/invariants.h"
#include "levels/level_data.h"
#include "platform/game_random.h"
#include "platform/input.h"
#include "platform/pacer.h"
#include "shell/reset_all.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <cctype>
#include <cmath>
#include <gtest/gtest.h>

// Checks the state checksum, the screen checksum and the invariant checker against known changes.
// Each change in the first test must move the state checksum, and ResetAllState must bring it
// back; the screen test does the same by drawing and refilling. The invariant cases are rows of a
// table: InPlay builds a legal play state, the row's Change alters it, and CheckGameInvariants
// must return either null or a message containing the row's Fault. The state under test is global,
// so the set-up has to come before the change and the check after it.
TEST(StateChecksum, ChangesWithEveryPartOfTheState) {
    const uint64_t start = StateChecksum();
    EXPECT_EQ(StateChecksum(), start);
    // Each entry must write something other than the reset value, or the inequality below fails.
    // The entries for the last element, such as MaxBalls - 1 and GridCells - 1, show that a whole
    // array is covered and not just its used part. -0.0f compares equal to 0.0f but has another
    // sign bit, and the GameRandom entry changes nothing but the generator's own state.
    void (*changes[])() = {
        [] { GameState.Score = 10; },
        [] { GameState.Balls[MaxBalls - 1].VY = 0.5f; },
        [] { GameState.Balls[0].X = -0.0f; }, // the exact bits count
        [] { GameState.Shots[MaxShots - 1].Y = 1; },
        [] { GameState.Hazards[MaxHazards - 1].ExplodeTimer = 1; },
        [] { GameState.Debris[MaxDebris - 1].Colour = 1; },
        [] { GameState.Debris[MaxDebris - 1].Kind = DebrisKind::BombPiece; },
        [] { GameState.CatchCombo = 1; },
        [] { BrickGrid[GridCells - 1] = 1; },
        [] { FieldStepY = -1; },
        [] { StatsDisplay = 1; },
        [] { ScrollY = 5; },
        [] { ScrollStepX = 2; },
        [] { SpeedFactor = 1.5f; },
        [] { GameRandom(); },
        [] { MouseButtons = 1; },
        [] { GameSettings.AnimBall = 0; },
        [] { HighScoreTable[HighScoreCount - 1].Name[3] = 'x'; },
    };
    for (size_t i = 0; i < std::size(changes); i++) {
        changes[i]();
        EXPECT_NE(StateChecksum(), start) << "change " << i;
        // Resetting after each change keeps the changes apart, so a later one cannot pass on the
        // strength of an earlier one. It also shows that the reset reaches every listed field.
        ResetAllState();
        EXPECT_EQ(StateChecksum(), start) << "after change " << i;
    }
}

TEST(StateChecksum, ScreenChecksumFollowsEveryPixel) {
    OpenTestScreen(false);
    FillScreen(0x102030);
    const uint64_t plain = ScreenChecksum();
    EXPECT_EQ(ScreenChecksum(), plain);
    // The last pixel of a 320 x 240 picture, counted from zero, so a checksum that stopped a row
    // or a column short would miss it.
    SDL_Rect corner = {319, 239, 1, 1};
    SDL_FillRect(Screen, &corner, SDL_MapRGB(Screen->format, 255, 255, 255));
    EXPECT_NE(ScreenChecksum(), plain);
    // The old picture painted again must give the old value: the checksum depends on the pixels
    // and not on how often they were drawn.
    FillScreen(0x102030);
    EXPECT_EQ(ScreenChecksum(), plain);
    OpenTestScreen(true); // the same colour at the other size is another picture
    FillScreen(0x102030);
    EXPECT_NE(ScreenChecksum(), plain);
}

namespace {

// The first level, its ball waiting on the paddle, one play frame in.
void InPlay() {
    // Also brings BricksLeft to 65, the figure that the brick cases in the table count from.
    LoadLevelBricks(0);
    GameState.Lives = 5;
    GameState.BallCount = 1;
    GameState.Balls[0] = {124, 210, 0, -1.5f, 0, 12};
    GameState.PaddleX = 112;
    GameState.LaunchTimer = 79;
    GameState.LevelIntroTimer = 79;
    GameState.HazardTimer = 704;
    // At 0 the checker accepts a BallCount of 0, so the "no ball in play" case needs a counter
    // that has already moved.
    FrameCounter = 1;
}

// The cell of the first plain brick of the first level (row 3).
int32_t& FirstBrick() {
    // The grid is stored row by row, with rows counted from zero. A reference is returned so that
    // the cases can overwrite the cell; it means a brick only after InPlay has loaded the level.
    return BrickGrid[3 * GridColumns];
}

// StepFactor is handed to the checker. Fault is only a fragment of the expected message, so a row
// can leave out the range. Name also becomes the test's name and must stay unique once its
// punctuation and spaces are underscores.
struct InvariantCase {
    const char* Name;
    void (*Change)();
    float StepFactor;
    const char* Fault; // null: the state keeps every invariant
};

// Many rows sit one past a limit, such as 13 balls against 1..12. The two rows with a ball at X
// 222 and VX 2 differ only in StepFactor: the position passes at 3 and is a fault at 1, because a
// longer step may carry a ball further past the wall before it is turned back.
const InvariantCase InvariantCases[] = {
    {"in play", [] {}, 1, nullptr},
    {"no ball in play", [] { GameState.BallCount = 0; }, 1, "BallCount is 0, outside 1..12"},
    {"no ball before any play frame", [] { GameState.BallCount = 0, FrameCounter = 0; }, 1,
     nullptr},
    {"13 balls", [] { GameState.BallCount = 13; }, 1, "BallCount is 13"},
    {"17 shots", [] { GameState.ShotCount = 17; }, 1, "ShotCount is 17, outside 0..16"},
    {"4 hazards", [] { GameState.HazardCount = 4; }, 1, "HazardCount is 4, outside 0..3"},
    {"21 pieces", [] { GameState.DebrisCount = 21; }, 1, "DebrisCount is 21, outside 0..20"},
    {"capsule kind 10", [] { GameState.CapsuleKind = 10; }, 1, "CapsuleKind is 10"},
    {"combo 10", [] { GameState.CatchCombo = 10; }, 1, "CatchCombo is 10"},
    {"100 lives", [] { GameState.Lives = 100; }, 1, "Lives is 100"},
    {"negative score", [] { GameState.Score = -10; }, 1, "Score is -10"},
    {"paddle in the left wall", [] { GameState.PaddleX = 10; }, 1, "PaddleX"},
    {"ball in the right wall", [] { GameState.Balls[0].X = 230, GameState.Balls[0].VX = 2; }, 1,
     "ball X 0 is 230.000"},
    {"ball released at the paddle's right end", [] { GameState.Balls[0].X = 217; }, 1, nullptr},
    {"ball one late step past the wall",
     [] { GameState.Balls[0].X = 222, GameState.Balls[0].VX = 2; }, 3, nullptr},
    {"the same step at the normal rate",
     [] { GameState.Balls[0].X = 222, GameState.Balls[0].VX = 2; }, 1, "ball X 0"},
    {"ball above the ceiling", [] { GameState.Balls[0].Y = 5; }, 1, "ball Y 0"},
    {"ball velocity not a number", [] { GameState.Balls[0].VY = NAN; }, 1, "not finite"},
    {"ball below the bottom", [] { GameState.Balls[0].Y = 260; }, 1, "ball Y 0 is 260.000"},
    {"last ball falling while the paddle explodes",
     [] { GameState.Balls[0].Y = 400, GameState.PaddleExplosion = 5; }, 1, nullptr},
    {"one of two balls below the bottom",
     [] {
         // The height and explosion are those of the row before, which passes. The second ball is
         // copied first and then lifted to Y 100, so the only difference is that another ball is
         // still in play, and that ends the exemption for a falling ball.
         GameState.Balls[0].Y = 400, GameState.PaddleExplosion = 5;
         GameState.Balls[1] = GameState.Balls[0], GameState.Balls[1].Y = 100;
         GameState.BallCount = 2;
     },
     1, "ball Y 0"},
    {"shot in flight",
     [] {
         GameState.ShotCount = 1, GameState.Shots[0] = {122, 200};
     },
     1, nullptr},
    {"shot in the top wall",
     [] {
         GameState.ShotCount = 1, GameState.Shots[0] = {122, 10};
     },
     1, "shot Y 0"},
    {"hazard beyond the right wall",
     [] { GameState.HazardCount = 1, GameState.Hazards[0] = {300, 100, 1, 0, 0, 0}; }, 1,
     "hazard X 0"},
    {"explosion timer past its start", [] { GameState.Hazards[2].ExplodeTimer = 30; }, 1,
     "ExplodeTimer is 30"},
    {"piece below the bottom",
     [] { GameState.DebrisCount = 1, GameState.Debris[0] = BrickDebris(32, 240, 1, 3); }, 1,
     "debris Y 0"},
    {"piece of colour 0",
     [] { GameState.DebrisCount = 1, GameState.Debris[0] = BrickDebris(32, 100, 1, 0); }, 1,
     "debris Colour is 0"},
    {"marker past its first step",
     [] {
         // BrickDebris replaces the whole entry, so the marker's fields have to be set after it.
         GameState.DebrisCount = 1, GameState.Debris[0] = BrickDebris(32, 100, 1, 3);
         GameState.Debris[0].Kind = DebrisKind::ScoreMarker;
         GameState.Debris[0].Combo = 2;
         GameState.Debris[0].MarkerStep = 11;
     },
     1, "debris MarkerStep is 11"},
    {"capsule below the bottom",
     [] { GameState.CapsuleKind = 1, GameState.CapsuleX = 32, GameState.CapsuleY = 240; }, 1,
     "capsule Y 0"},
    {"capsule falling past the exploding paddle",
     [] {
         // The same capsule position as in the row before, where it is a fault; the running
         // explosion alone makes it acceptable.
         GameState.CapsuleKind = 1, GameState.CapsuleX = 32, GameState.CapsuleY = 240;
         GameState.PaddleExplosion = 3;
     },
     1, nullptr},
    {"brick gone without counting", [] { FirstBrick() = 0; }, 1,
     "BricksLeft is 65 but 64 bricks in the grid are still to destroy"},
    {"brick gone and counted", [] { FirstBrick() = 0, BricksLeft--; }, 1, nullptr},
    {"tough brick flashing", [] { FirstBrick() = 15; }, 1, nullptr},
    {"tough brick become plain", [] { FirstBrick() = 2; }, 1, nullptr},
    {"armoured brick, second armour flashing", [] { FirstBrick() = 55; }, 1, nullptr},
    {"armoured brick, last armour flashing", [] { FirstBrick() = 41; }, 1, nullptr},
    {"armoured brick, two armour hits left", [] { FirstBrick() = 60; }, 1, nullptr},
    {"brick turned solid", [] { FirstBrick() = 25; }, 1, "BricksLeft is 65 but 64"},
    {"paddle left through the exit door", [] { BricksLeft = 0, GameState.PaddleX = 216; }, 1,
     nullptr},
    {"negative count", [] { BricksLeft = -1; }, 1, "BricksLeft is -1"},
    {"level 26", [] { LevelIndex = 25; }, 1, "LevelIndex is 25, outside 0..24"},
    {"level 26 just completed", [] { LevelIndex = 25, BricksLeft = 0; }, 1, nullptr},
    {"field drifted too far", [] { FieldOffsetX = 64; }, 1, "FieldOffsetX is 64"},
    {"door past its last step", [] { GameState.ExitDoor = 116; }, 1, "ExitDoor is 116"},
};

class InvariantTest : public ::testing::TestWithParam<InvariantCase> {};

} // namespace

TEST_P(InvariantTest, NamesTheFirstBrokenRule) {
    const InvariantCase& c = GetParam();
    // Must come before the change: a row such as the one with BricksLeft-- starts from the loaded
    // count of 65 and leaves 64, which then agrees with the grid.
    InPlay();
    c.Change();
    const char* fault = CheckGameInvariants(c.StepFactor);
    if (!c.Fault) {
        // The message is streamed only when the check fails, and then fault is not null.
        EXPECT_EQ(fault, nullptr) << fault;
    } else {
        // Has to stop the test here, because building a std::string from a null pointer is
        // undefined.
        ASSERT_NE(fault, nullptr);
        EXPECT_NE(std::string(fault).find(c.Fault), std::string::npos) << fault;
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so "paddle's right end"
// turns into "paddle_s_right_end".
INSTANTIATE_TEST_SUITE_P(Cases, InvariantTest, ::testing::ValuesIn(InvariantCases),
                         [](const ::testing::TestParamInfo<InvariantCase>& param) {
                             std::string name;
                             for (const char* p = param.param.Name; *p; p++) {
                                 // The cast matters because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

// Runs without InPlay and with the default step factor, so the checker must also accept a state in
// which no play has begun.
TEST(Invariants, HoldAtProgramStart) {
    EXPECT_EQ(CheckGameInvariants(), nullptr);
}
