// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/debris.h"
#include "levels/brick_codes.h"
#include "platform/pacer.h"
#include "tests/objects_test_support.h"

namespace {

// A score marker of the given combo at the given step (0: expired), as a catch leaves it.
void AddMarker(int x, float y, float vy, int32_t combo, int32_t step) {
    AddDebris(x, y, vy, 1);
    // Needs a free slot: a full table drops the new piece, and this would then turn the older last
    // piece into a marker.
    DebrisPiece& piece = GameState.Debris[GameState.DebrisCount - 1];
    piece.Kind = DebrisKind::ScoreMarker;
    piece.Combo = combo;
    piece.MarkerStep = step;
}

// A brick's piece by its code 1-9, or for LiveMarker and DeadMarker a score marker.
constexpr int LiveMarker = 0;
// Both marker values lie outside the brick codes, so one int can select either sort of piece.
constexpr int DeadMarker = -1;
void AddPiece(int x, float y, float vy, int code) {
    if (code == LiveMarker || code == DeadMarker) {
        AddMarker(x, y, vy, 3, code == LiveMarker ? MarkerSteps : 0);
    } else {
        AddDebris(x, y, vy, code);
    }
}

class DebrisTest : public ObjectsTest {
  protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        GameState.PaddleX = 100;
        GameState.PaddleWidth = 32;
    }
};

TEST_F(DebrisTest, FullTableDropsTheNewPiece) {
    for (int i = 0; i < MaxDebris; i++) {
        AddDebris(16 + i, 40.0f, 0.75f, 1 + i % 9);
    }
    ASSERT_EQ(GameState.DebrisCount, MaxDebris);
    const DebrisPiece& last = GameState.Debris[MaxDebris - 1];
    // The last piece has i = 19, which gives X 35 and colour 1 + 19 % 9 = 2; the expected values
    // thus assume a table of 20.
    EXPECT_EQ(last.X, 16 + 19);
    EXPECT_EQ(last.Y, 40.0f);
    EXPECT_EQ(last.VY, 0.75f);
    EXPECT_EQ(last.Kind, DebrisKind::BrickPiece);
    EXPECT_EQ(last.Colour, 2);
    AddDebris(200, 50.0f, -1.5f, BombBrick);
    EXPECT_EQ(GameState.DebrisCount, MaxDebris);
    EXPECT_EQ(GameState.Debris[MaxDebris - 1].X, 16 + 19);
}

// The box is open on all sides: X between 84 and 132, Y between 208 and 232. It reaches 8 lower
// than the capsule's catch range, and CatchDebris tests the position as it stands, without moving
// the piece first.
TEST_F(DebrisTest, CatchNeedsTheStrictBoxAndAPiece) {
    struct Case {
        int X;
        float Y;
        int Kind;
        bool Caught;
    } cases[] = {
        {131, 220.0f, 3, true},
        {132, 220.0f, 3, false},
        {85, 220.0f, 3, true},
        {84, 220.0f, 3, false},
        {110, 231.5f, 3, true},
        {110, 232.0f, 3, false},
        {110, 208.5f, 3, true},
        {110, 208.0f, 3, false},
        {110, 220.0f, BombBrick, true},
        {110, 220.0f, DeadMarker, false},
        {110, 220.0f, LiveMarker, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y << " kind " << c.Kind);
        GameState.Score = 0;
        GameState.DebrisCount = 0;
        // The bomb row sets this, and an exploding paddle catches nothing. Left set, it would let
        // the marker rows after it pass for the wrong reason.
        GameState.PaddleExplosion = 0;
        GameState.CatchCombo = 0;
        AddPiece(c.X, c.Y, 1.0f, c.Kind);
        CatchDebris();
        EXPECT_EQ(GameState.Score, c.Caught ? 10 : 0);
    }
}

// A catch raises the combo, at most to 9, and then scores ten times the combo, so the ninth and
// later catches give 90.
TEST_F(DebrisTest, CatchesInARowScoreUpToNinetyAndAFallenPieceEndsTheRun) {
    const int expected[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 90, 90};
    for (int points : expected) {
        SCOPED_TRACE(points);
        const int before = GameState.Score;
        // Earlier catches stay in the table as markers and are not caught again.
        AddDebris(110, 214.0f, 1.0f, 4);
        CatchDebris();
        EXPECT_EQ(GameState.Score - before, points);
        const DebrisPiece& marker = GameState.Debris[GameState.DebrisCount - 1];
        EXPECT_EQ(marker.Kind, DebrisKind::ScoreMarker);
        EXPECT_EQ(marker.Combo, points / 10);
        EXPECT_EQ(marker.MarkerStep, MarkerSteps);
        // Each catch adds one marker, so the count equals the catches so far: the third gives a
        // dip of 15, and from the fifth on it stays at 25.
        EXPECT_EQ(GameState.PaddleDip, std::min(25, 5 * (GameState.DebrisCount)));
    }
    EXPECT_EQ(GameState.CatchCombo, 9);
    EXPECT_EQ(GameState.ScoreChanged, 1);

    GameState.DebrisCount = 0;
    // The gain is at least 0.2, so the piece moves 0.6 or more and ends past 232, which removes it
    // and resets the combo from 9.
    AddDebris(30, 231.5f, 0.4f, 4); // beside the paddle, about to fall out
    MoveDebris();
    EXPECT_EQ(GameState.DebrisCount, 0);
    EXPECT_EQ(GameState.CatchCombo, 0);
    const int before = GameState.Score;
    AddDebris(110, 214.0f, 1.0f, 4);
    CatchDebris();
    EXPECT_EQ(GameState.Score - before, 10);
}

// The bomb piece counts as a catch too: from combo 2 it scores 30 and the next piece 40. The
// explosion it starts does not stop the scan under way, only later calls.
TEST_F(DebrisTest, BombPieceExplodesThePaddleAndTheScanGoesOn) {
    GameState.CatchCombo = 2;
    AddDebris(100, 214.0f, 1.0f, BombBrick);
    AddDebris(110, 214.0f, 1.0f, 3);
    CatchDebris();
    EXPECT_EQ(GameState.PaddleExplosion, 1);
    EXPECT_EQ(GameState.Score, 30 + 40);
    EXPECT_EQ(GameState.Debris[0].Kind, DebrisKind::ScoreMarker);
    EXPECT_EQ(GameState.Debris[0].Combo, 3);
    EXPECT_EQ(GameState.Debris[1].Kind, DebrisKind::ScoreMarker);
    EXPECT_EQ(GameState.Debris[1].Combo, 4);
    EXPECT_EQ(EffectsPlayed(),
              (std::vector<std::string>{"explode2.wav", "pickup.wav", "pickup.wav"}));

    // Pieces falling onto the exploding paddle are not caught.
    AddDebris(110, 214.0f, 1.0f, 3);
    CatchDebris();
    EXPECT_EQ(GameState.Debris[2].Kind, DebrisKind::BrickPiece);
    EXPECT_EQ(GameState.Score, 70);
}

// Velocity grows before each move, so after n updates Y is 56 + 0.75n + gain * n(n + 1) / 2. With
// a gain of 0.2, update 37 reaches 224.35 and update 38 reaches 232.7, past 232. With 0.44 at
// level 24, update 26 reaches 229.94 and update 27 reaches 242.57.
TEST_F(DebrisTest, PieceFromY56FallsOutOnThe38thUpdateFirstLevelAnd27thLast) {
    const std::pair<int, int> cases[] = {{0, 38}, {24, 27}};
    for (const auto& [level, update] : cases) {
        SCOPED_TRACE(level);
        LevelIndex = level;
        GameState.DebrisCount = 0;
        GameState.CatchCombo = 4;
        AddDebris(40, 56.0f, 0.75f, 5);
        int updates = 0;
        // The bound turns a piece that never falls out into a failed count instead of an endless
        // loop.
        while (GameState.DebrisCount > 0 && updates < 100) {
            MoveDebris();
            updates++;
            if (GameState.DebrisCount > 0) {
                EXPECT_EQ(GameState.CatchCombo, 4);
            }
        }
        EXPECT_EQ(updates, update);
        EXPECT_EQ(GameState.CatchCombo, 0);
    }
}

// Brick pieces gain level * 0.01 + 0.2 per update and bomb pieces level * 0.005 + 0.18, so at
// level 7 that is 0.27 against 0.215. The sum is formed in double and narrowed once. A marker
// gains nothing: its velocity becomes -1 whatever it was, here 0.3.
TEST_F(DebrisTest, GainsByKindAndLevelInDoublePrecision) {
    struct Case {
        int Level, Kind;
        float VY;
    } cases[] = {
        {0, 4, static_cast<float>(0.75 + 0.2)},
        {7, 4, static_cast<float>(static_cast<double>(0.3f) + (7 * 0.01 + 0.2))},
        {7, BombBrick, static_cast<float>(static_cast<double>(0.3f) + (7 * 0.005 + 0.18))},
        {24, BombBrick, static_cast<float>(static_cast<double>(0.3f) + (24 * 0.005 + 0.18))},
        {7, LiveMarker, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Level << " kind " << c.Kind);
        LevelIndex = c.Level;
        SpeedFactor = 2.0f;
        GameState.DebrisCount = 0;
        AddPiece(40, 100.0f, c.Level == 0 ? 0.75f : 0.3f, c.Kind);
        MoveDebris();
        ASSERT_EQ(GameState.DebrisCount, 1);
        EXPECT_EQ(GameState.Debris[0].VY, c.VY);
        // The move uses the new velocity, and SpeedFactor scales the move but not the gain: at
        // level 0 the piece goes 0.95 * 2 = 1.9 down.
        EXPECT_EQ(GameState.Debris[0].Y, 100.0f + c.VY * 2.0f);
    }
}

TEST_F(DebrisTest, ExpiredMarkersGoAndRemovedPiecesSuccessorsWait) {
    AddMarker(20, 100.0f, -1.0f, 1, 0);
    // At 240 this piece is already past the limit, so its survival in the first update proves that
    // it was skipped.
    AddDebris(40, 240.0f, 1.0f, 2);
    AddDebris(60, 100.0f, 1.0f, 3);
    AddMarker(80, 100.0f, -1.0f, 2, 5);
    MoveDebris();
    // The marker went; the fallen piece moved into its slot and is left for the next
    // frame; the third piece moved into slot 1 and is moved with the marker after it.
    ASSERT_EQ(GameState.DebrisCount, 3);
    EXPECT_EQ(GameState.Debris[0].X, 40);
    EXPECT_EQ(GameState.Debris[0].Y, 240.0f);
    EXPECT_EQ(GameState.Debris[1].X, 60);
    EXPECT_EQ(GameState.Debris[1].Y, 101.2f);
    EXPECT_EQ(GameState.Debris[2].Y, 99.0f);
    // Now slot 0 is visited and the fallen piece goes; the piece with X 60 takes its slot and
    // waits in turn.
    MoveDebris();
    EXPECT_EQ(GameState.DebrisCount, 2);
    EXPECT_EQ(GameState.Debris[0].X, 60);
}

} // namespace
