// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/ball.h"
#include "game/level_layout.h"
#include "levels/brick_codes.h"
#include "tests/ball_fixture.h"

#include <cstring>
#include <random>

using LongFrames = BallFixture;

// Frames of several seconds (after the machine slept) give SpeedFactor in the hundreds;
// the pacer sets it afresh before every frame.
TEST_F(LongFrames, CannotCarryABallThroughABrick) {
    // Sideways along row 10 towards a solid column at x 176-191: at SpeedFactor 13 a
    // free step of 39 pixels would jump from column 9 to column 11.
    for (int row = 9; row <= 11; row++) {
        Brick(row, 10) = SolidBrick;
    }
    AddBall(40.0f, 100.0f, 3.0f, 0.0f);
    bool turned = false;
    for (int frame = 0; frame < 60; frame++) {
        SpeedFactor = 13.0f;
        UpdateBalls();
        EXPECT_LE(BallAt(0).X + 6.0f, 176.0f);
        turned = turned || BallAt(0).VX < 0.0f;
    }
    EXPECT_TRUE(turned);

    // Straight up towards a plain brick at y 56-63: a free step of 150 pixels would go
    // past it to the ceiling and back.
    Reset();
    Brick(5, 6) = 3;
    AddBall(112.0f, 150.0f, 0.0f, -3.0f);
    for (int frame = 0; frame < 30 && BallAt(0).VY < 0.0f; frame++) {
        SpeedFactor = 50.0f;
        UpdateBalls();
    }
    EXPECT_EQ(Brick(5, 6), 0);
    EXPECT_EQ(BallAt(0).Y, 63.0f);
    EXPECT_EQ(BallAt(0).VY, 3.0f);
}

// The drawing's countdown of flashing codes, once per frame.
static void CountDownFlashes() {
    for (int32_t& code : BrickGrid) {
        if (code == ToughBrickSettled || code == ArmouredSettled) {
            code = BrickAfterToughHits;
        } else if (code > 11 && code != SolidBrick && code != OneWayDownBrick &&
                   code != OneWayUpBrick && code != ArmouredBrick && code != ArmouredOneLeft &&
                   code != ArmouredTwoLeft) {
            code--;
        }
    }
}

// Random play with frames from on time to minutes long: after every frame each ball is
// inside the play area, or below it as the last, lost ball.
TEST_F(LongFrames, EveryBallStaysInThePlayAreaOrIsLostBelow) {
    std::mt19937 random(7);
    const float factors[] = {1.0f, 1.0f, 1.0f, 1.3f, 2.5f, 17.0f, 120.0f, 400.0f, 9000.0f};
    const float slack = 0.001f;
    for (int level : {0, 11, 9, 24}) {
        SCOPED_TRACE(level);
        Reset();
        LevelIndex = level;
        LoadLevelBricks(level);
        FieldOffsetX = FieldOffsetY = 0;
        FieldStepX = FieldStepY = 1;
        auto serve = [&](int i) {
            const float vx = std::uniform_real_distribution<float>(-2.5f, 2.5f)(random);
            GameState.Balls[i] = {
                static_cast<float>(GameState.PaddleX + 12), 210.0f, vx, -2.0f, 0, 0};
        };
        GameState.BallCount = 3;
        for (int i = 0; i < 3; i++) {
            serve(i);
        }
        for (int frame = 0; frame < 6000 && BricksLeft > 0; frame++) {
            SpeedFactor = factors[random() % std::size(factors)];
            GameState.PowerBall = (frame / 700) % 3 == 2;
            if (level == 24) { // the field wanders on the last level
                FieldOffsetX += FieldStepX;
                if (FieldOffsetX == 63 || FieldOffsetX == 0) {
                    FieldStepX = -FieldStepX;
                }
                FieldOffsetY += FieldStepY;
                if (FieldOffsetY == 47 || FieldOffsetY == 0) {
                    FieldStepY = -FieldStepY;
                }
            }
            // The paddle chases the lowest ball, roughly.
            int lowest = 0;
            for (int i = 1; i < GameState.BallCount; i++) {
                if (BallAt(i).Y > BallAt(lowest).Y) {
                    lowest = i;
                }
            }
            const int target =
                static_cast<int>(BallAt(lowest).X) - 12 + static_cast<int>(random() % 17) - 8;
            GameState.PaddleX = std::clamp(target, 16, 224 - GameState.PaddleWidth);

            UpdateBalls();

            for (int i = 0; i < GameState.BallCount; i++) {
                const Ball& ball = BallAt(i);
                SCOPED_TRACE(testing::Message() << "frame " << frame << " ball " << i);
                if (ball.Y > 232.0f) {
                    EXPECT_EQ(GameState.BallCount, 1);
                    EXPECT_NE(GameState.PaddleExplosion, 0);
                    continue;
                }
                ASSERT_GE(ball.X, 16.0f - slack);
                ASSERT_LE(ball.X, 216.0f + slack);
                ASSERT_GE(ball.Y, 16.0f - slack);
            }
            CountDownFlashes();
            if (GameState.PaddleExplosion != 0) { // a new life, at once
                GameState.PaddleExplosion = 0;
                serve(0);
            }
            if (GameState.BallCount < 3 && frame % 50 == 0) {
                serve(GameState.BallCount++);
            }
        }
    }
}
