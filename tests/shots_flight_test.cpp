// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/hazards.h"
#include "game/shots.h"
#include "platform/pacer.h"
#include "tests/objects_test_support.h"

namespace {

// Drives shots through whole frames: a test writes positions, bricks and hazards straight into the
// global state, calls FireShot or UpdateShots, then reads back the tables, the score and the
// recorded sounds. One UpdateShots call is one frame, in which a shot rises, may leave at the top,
// and is tested against bricks and hazards at its new height. The tables are packed, so a removal
// shifts later entries down, and several tests pin down what that does to the entry that moved.
class ShotTest : public ObjectsTest {};

TEST_F(ShotTest, FiringNeedsRoomAndTheLastShotRisenTo191) {
    GameState.PaddleX = 100;
    FireShot(3);
    ASSERT_EQ(GameState.ShotCount, 1);
    // The shot starts 10 to the right of the paddle's X plus the argument: 100 + 3 + 10 = 113.
    EXPECT_EQ(GameState.Shots[0].X, 113);
    EXPECT_EQ(GameState.Shots[0].Y, 208);
    EXPECT_EQ(EffectsPlayed(), std::vector<std::string>{"fire.wav"});

    // The limit is inclusive at 191. At 3 a frame, a shot fired at 208 stands at 193 after five
    // frames, which still blocks the next, and at 190 after six, which does not.
    GameState.Shots[0].Y = 192;
    FireShot(0);
    EXPECT_EQ(GameState.ShotCount, 1);
    GameState.Shots[0].Y = 191;
    FireShot(0);
    EXPECT_EQ(GameState.ShotCount, 2);

    // Sixteen in flight: the seventeenth is never created.
    while (GameState.ShotCount < MaxShots) {
        // The newest shot must be lifted first, or FireShot would refuse and this loop would never
        // end.
        GameState.Shots[GameState.ShotCount - 1].Y = 100;
        FireShot(0);
    }
    // Lifted as well, so that only the full table can be the reason for the refusal.
    GameState.Shots[MaxShots - 1].Y = 100;
    Script.Audio.clear();
    FireShot(0);
    EXPECT_EQ(GameState.ShotCount, MaxShots);
    EXPECT_TRUE(EffectsPlayed().empty());
}

TEST_F(ShotTest, RiseIsTheTruncatedSingleProduct) {
    // The rise is 3 times the speed with the fraction cut off: 1.3 gives 3.9 and so 3, while 0.3
    // gives 0.9 and so 0, which leaves the shot hanging where it is.
    const std::pair<float, int> cases[] = {{1.0f, 3}, {1.3f, 3}, {2.0f, 6}, {0.5f, 1}, {0.3f, 0}};
    for (const auto& [speed, rise] : cases) {
        SpeedFactor = speed;
        GameState.ShotCount = 1;
        GameState.Shots[0] = {100, 150};
        UpdateShots();
        EXPECT_EQ(GameState.Shots[0].Y, 150 - rise) << speed;
    }
}

TEST_F(ShotTest, ShotFiredAt208LeavesAtTheTopWallOnItsSixtyFifthFrame) {
    GameState.ShotCount = 1;
    GameState.Shots[0] = {100, 208};
    // 64 frames of 3 make 192, and 208 - 192 = 16, the last height at which the shot still exists.
    for (int frame = 1; frame <= 64; frame++) {
        UpdateShots();
    }
    ASSERT_EQ(GameState.ShotCount, 1);
    EXPECT_EQ(GameState.Shots[0].Y, 16);
    UpdateShots();
    EXPECT_EQ(GameState.ShotCount, 0);
    EXPECT_TRUE(EffectsPlayed().empty());
}

TEST_F(ShotTest, RemovedShotsSuccessorWaitsForTheNextFrame) {
    GameState.ShotCount = 3;
    GameState.Shots[0] = {40, 16};
    GameState.Shots[1] = {60, 17};
    GameState.Shots[2] = {80, 100};
    UpdateShots();
    ASSERT_EQ(GameState.ShotCount, 2);
    // The shot at 17 slid into slot 0 after that slot had been handled, so it keeps its height,
    // while the third shot, now in slot 1, rose from 100 to 97.
    EXPECT_EQ(GameState.Shots[0].X, 60);
    EXPECT_EQ(GameState.Shots[0].Y, 17);
    EXPECT_EQ(GameState.Shots[1].Y, 97);
}

TEST_F(ShotTest, FirstBrickInTheColumnStopsTheShot) {
    struct Case {
        // After is the code left in the cell. Points of 0 also stand for a brick that survives, so
        // the brick count stays at 7 and no debris appears.
        int Code, After, Points;
        int OffsetX, OffsetY;
    } cases[] = {
        {SolidBrick, SolidBrickHit, 0, 0, 0},
        {ToughBrick, ToughBrickHit, 0, 0, 0},
        {ArmouredBrick, ArmouredBrickHit, 0, 0, 0},
        {ArmouredTwoLeft, ArmouredTwoLeftHit, 0, 0, 0},
        {ArmouredOneLeft, ArmouredOneLeftHit, 0, 0, 0},
        {OneWayDownBrick, OneWayDownBrick, 0, 0, 0},
        {OneWayUpBrick, OneWayUpBrick, 0, 0, 0},
        {3, 0, 10, 0, 0},
        {BombBrick, 0, 10, 0, 0},
        {5, 0, 10, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.Code << " offsets " << c.OffsetX);
        ResetProgramState();
        ClearBrickGrid();
        Script.Audio.clear();
        FieldOffsetX = c.OffsetX;
        FieldOffsetY = c.OffsetY;
        BricksLeft = 7;
        Cell(10, 3) = c.Code;
        // A second brick higher in the same column, which must stay untouched because the shot
        // ends at the first.
        Cell(5, 3) = 1;
        GameState.ShotCount = 1;
        // Column 3, and row 10 once the shot has risen by 3.
        GameState.Shots[0] = {60 + c.OffsetX, 106 + c.OffsetY};
        UpdateShots();
        EXPECT_EQ(GameState.ShotCount, 0);
        EXPECT_EQ(EffectsPlayed(), std::vector<std::string>{"brick1.wav"});
        EXPECT_EQ(Cell(5, 3), 1);
        EXPECT_EQ(Cell(10, 3), c.After);
        EXPECT_EQ(GameState.Score, c.Points);
        EXPECT_EQ(BricksLeft, c.Points ? 6 : 7);
        EXPECT_EQ(GameState.CapsuleKind, 0); // shots release no capsules
        if (c.Points) {
            ASSERT_EQ(GameState.DebrisCount, 1);
            const DebrisPiece& piece = GameState.Debris[0];
            // Cells are 16 by 8 from a corner at 16, 16 plus the field offset, so column 3 begins
            // at 48 and row 10 at 80.
            EXPECT_EQ(piece.X, 16 + c.OffsetX + 48);
            EXPECT_EQ(piece.Y, static_cast<float>(16 + c.OffsetY + 80));
            EXPECT_EQ(piece.VY, -1.5f);
            EXPECT_EQ(piece.Kind,
                      c.Code == BombBrick ? DebrisKind::BombPiece : DebrisKind::BrickPiece);
            EXPECT_EQ(piece.Colour, c.Code == BombBrick ? 0 : c.Code);
        } else {
            EXPECT_EQ(GameState.DebrisCount, 0);
        }
    }
}

TEST_F(ShotTest, FullDebrisTableStillScoresAndCountsTheBrick) {
    GameState.DebrisCount = MaxDebris;
    BricksLeft = 4;
    Cell(10, 3) = 2;
    GameState.ShotCount = 1;
    GameState.Shots[0] = {60, 106};
    UpdateShots();
    EXPECT_EQ(Cell(10, 3), 0);
    EXPECT_EQ(GameState.Score, 10);
    EXPECT_EQ(BricksLeft, 3);
    EXPECT_EQ(GameState.DebrisCount, MaxDebris);
}

TEST_F(ShotTest, ShotBeyondTheLastColumnReadsNoCell) {
    // Through the open exit door a shot's column is 13: the cell after row 10's last is
    // row 11's first, which it must not hit.
    Cell(11, 0) = SolidBrick;
    // Catches a column clamped to the last one, 12, which would stop the shot here.
    Cell(10, 12) = SolidBrick;
    GameState.ShotCount = 1;
    GameState.Shots[0] = {222, 106};
    UpdateShots();
    EXPECT_EQ(GameState.ShotCount, 1);
    EXPECT_EQ(Cell(11, 0), SolidBrick);
    EXPECT_TRUE(EffectsPlayed().empty());
}

TEST_F(ShotTest, ShotDestroysEveryHazardItTouchesAlsoAfterABrick) {
    Cell(10, 3) = SolidBrick;
    GameState.HazardCount = 3;
    GameState.Hazards[0] = {56, 95, 1, 0, 0, 0};
    GameState.Hazards[1] = {150, 150, 1, 0, 0, 0};
    GameState.Hazards[2] = {58, 98, 1, 0, 0, 0};
    GameState.ShotCount = 2;
    GameState.Shots[0] = {60, 106};
    GameState.Shots[1] = {154, 160};
    UpdateShots();
    // The first shot took the brick and both hazards on it; the second moved into its
    // slot and flies on in the next frame.
    EXPECT_EQ(GameState.HazardCount, 1);
    EXPECT_EQ(GameState.Hazards[0].X, 150);
    ASSERT_EQ(GameState.ShotCount, 1);
    EXPECT_EQ(GameState.Shots[0].Y, 160);
    // Each hazard is worth 50 and the solid brick nothing.
    EXPECT_EQ(GameState.Score, 100);
    EXPECT_EQ(EffectsPlayed(),
              (std::vector<std::string>{"brick1.wav", "explode1.wav", "explode1.wav"}));
    UpdateShots();
    EXPECT_EQ(GameState.HazardCount, 0);
    EXPECT_EQ(GameState.ShotCount, 0);
    EXPECT_EQ(GameState.Score, 150);
}

} // namespace
