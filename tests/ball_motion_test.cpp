// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/ball.h"
#include "platform/game_random.h"
#include "tests/ball_fixture.h"

#include <algorithm>
#include <cmath>

using BallMotion = BallFixture;
using Strings = std::vector<std::string>;

// The paddle bounce across every zone, at a slow and a fast speed: a 32-pixel paddle at
// x 100 (h = 16), so t = (X - 112) * 0.75.
TEST_F(BallMotion, PaddleBounceZonesGiveTheTableVelocities) {
    const float sines[13] = {0.05f,  0.13f,  0.259f, 0.383f, 0.5f,  0.609f, 0.7f,
                             0.793f, 0.866f, 0.923f, 0.966f, 0.98f, 0.991f};
    const float cosines[13] = {1.0f,   0.991f, 0.966f, 0.924f, 0.866f, 0.793f, 0.71f,
                               0.609f, 0.5f,   0.382f, 0.259f, 0.195f, 0.13f};
    struct Case {
        float X;
        int Zone;
        int Dir;
    };
    const Case cases[] = {
        {112.0f, 0, 1},  // centre over the paddle's middle
        {111.5f, 0, 1},  // t = -0.375: the middle zone is twice as wide, drifting right
        {110.75f, 0, 1}, // t = -0.9375
        {114.0f, 1, 1},  {110.0f, 1, -1}, {115.0f, 2, 1},  {116.5f, 3, 1}, {106.0f, 4, -1},
        {119.5f, 5, 1},  {120.5f, 6, 1},  {102.0f, 7, -1}, {123.0f, 8, 1}, {124.5f, 9, 1},
        {98.0f, 10, -1}, {127.0f, 11, 1}, {96.0f, 12, -1}, // centre over the left edge: t = -12
        {128.0f, 12, 1},                                   // centre over the right edge
        {131.5f, 12, 1}, // beyond the edge the outermost zone holds
        {92.5f, 12, -1},
    };
    for (float speed : {1.5f, 3.0f}) {
        for (const Case& c : cases) {
            GameState.BallSpeed = speed;
            Ball ball = {c.X, 212.0f, -0.7f, 2.5f, 0, 0};
            BounceVelocity(ball);
            float vy = -speed * cosines[c.Zone];
            if (vy >= -0.5f) {
                vy = -1.0f;
            }
            SCOPED_TRACE(testing::Message() << "speed " << speed << " X " << c.X);
            EXPECT_FLOAT_EQ(ball.VX, static_cast<float>(c.Dir) * speed * sines[c.Zone]);
            EXPECT_FLOAT_EQ(ball.VY, vy);
            EXPECT_EQ(ball.X, c.X);
        }
    }
    // The minimum upward speed: zones 10-12 at 1.5, only zone 12 at 3.0.
    GameState.BallSpeed = 1.5f;
    Ball slow = {98.0f, 212.0f, 0.0f, 1.0f, 0, 0};
    BounceVelocity(slow);
    EXPECT_EQ(slow.VY, -1.0f);
    GameState.BallSpeed = 3.0f;
    Ball fast = {127.0f, 212.0f, 0.0f, 1.0f, 0, 0};
    BounceVelocity(fast);
    EXPECT_FLOAT_EQ(fast.VY, -0.585f);
}

TEST_F(BallMotion, FallingBallMeetsThePaddleOnlyInsideTheStrictBand) {
    struct Case {
        float X, Y, VY; // after the move of this frame (VX 0, SpeedFactor 1)
        int PaddleExplosion;
        bool Contact;
    };
    const Case cases[] = {
        {112.0f, 210.0f, 1.0f, 0, false},  {112.0f, 210.5f, 1.0f, 0, true},
        {112.0f, 223.5f, 1.0f, 0, true},   {112.0f, 224.0f, 1.0f, 0, false},
        {92.0f, 215.0f, 1.0f, 0, false},   {92.5f, 215.0f, 1.0f, 0, true},
        {131.5f, 215.0f, 1.0f, 0, true},   {132.0f, 215.0f, 1.0f, 0, false},
        {112.0f, 215.0f, -1.0f, 0, false}, {112.0f, 215.0f, 1.0f, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "X " << c.X << " Y " << c.Y << " VY " << c.VY);
        Script.Audio.clear();
        GameState.BallCount = 0;
        GameState.PaddleExplosion = c.PaddleExplosion;
        GameState.StallCounter = 50;
        AddBall(c.X, c.Y - c.VY, 0.0f, c.VY);
        UpdateBalls();
        EXPECT_EQ(BallAt(0).VY < 0.0f, c.Contact != (c.VY < 0.0f));
        EXPECT_EQ(GameState.StallCounter, c.Contact ? 0 : 51);
        EXPECT_EQ(Effects(), c.Contact ? Strings{"base.wav"} : Strings{});
    }
}

TEST_F(BallMotion, PaddleBounceKeepsTheBallAtMostOneStepBelowThePaddleTop) {
    // Centre over the middle: zone 0, VX 0.05 s, VY -s; the ball then sits at most at
    // PaddleY - VY = 217.5.
    AddBall(112.0f, 209.0f, 0.0f, 2.0f);
    AddBall(112.0f, 221.0f, 0.0f, 2.0f);
    UpdateBalls();
    EXPECT_FLOAT_EQ(BallAt(0).VX, 0.05f * 1.5f);
    EXPECT_EQ(BallAt(0).VY, -1.5f);
    EXPECT_EQ(BallAt(0).Y, 211.0f);
    EXPECT_EQ(BallAt(1).Y, 217.5f);
}

TEST_F(BallMotion, EveryPaddleContactDrawsTheDemoAim) {
    SeedGameRandom(1999);
    const int32_t first = GameRandom();
    const int32_t second = GameRandom();
    SeedGameRandom(1999);
    GameState.DemoMode = 0; // a player's game draws it too
    AddBall(112.0f, 212.0f, 0.0f, 1.0f);
    UpdateBalls();
    EXPECT_EQ(GameState.DemoAimOffset, -(first % 32) / 2);
    GameState.StickyPaddle = 1;
    BallAt(0) = {112.0f, 212.0f, 0.0f, 1.0f, 0, 0};
    UpdateBalls();
    EXPECT_EQ(GameState.DemoAimOffset, -(second % 32) / 2);
}

TEST_F(BallMotion, StickyPaddleHoldsTheBallWithinItsWidth) {
    struct Case {
        float X;
        int HoldOffset;
    };
    const Case cases[] = {{131.5f, 25}, {92.5f, 0}, {110.7f, 10}};
    GameState.StickyPaddle = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.X);
        Script.Audio.clear();
        GameState.BallCount = 0;
        GameState.StallCounter = 9;
        AddBall(c.X, 214.0f, 0.0f, 1.5f);
        UpdateBalls();
        const Ball& held = BallAt(0);
        EXPECT_EQ(held.Held, 1);
        EXPECT_EQ(held.HoldOffset, c.HoldOffset); // far right: w - 7
        EXPECT_EQ(held.Y, 210.0f);
        EXPECT_EQ(held.VY, 1.5f); // replaced only at the release
        EXPECT_EQ(GameState.StallCounter, 0);
        EXPECT_EQ(Effects(), Strings{"wall.wav"});
    }
    // A held ball rides on the paddle and does not move by its velocity.
    GameState.PaddleX = 60;
    UpdateBalls();
    EXPECT_EQ(BallAt(0).X, 70.0f);
    EXPECT_EQ(BallAt(0).Y, 210.0f);
    EXPECT_EQ(BallAt(0).Held, 1);
}

TEST_F(BallMotion, WaitingBallDoesNotMove) {
    GameState.LaunchTimer = 3;
    AddBall(124.0f, 210.0f, 0.0f, -1.5f);
    UpdateBalls();
    EXPECT_EQ(BallAt(0).X, 124.0f);
    EXPECT_EQ(BallAt(0).Y, 210.0f);
    GameState.LaunchTimer = 0;
    UpdateBalls();
    EXPECT_EQ(BallAt(0).Y, 208.5f);
}

TEST_F(BallMotion, WallsAndCeilingReflectTheBallBackByOneStep) {
    struct Case {
        float X, Y, VX, VY;
        float EndX, EndY, EndVX, EndVY;
        int Sounds;
    };
    const Case cases[] = {
        {216.5f, 100.0f, 1.0f, 0.5f, 216.5f, 100.5f, -1.0f, 0.5f, 1}, // past the right limit
        {216.5f, 100.0f, -1.0f, 0.5f, 215.5f, 100.5f, -1.0f, 0.5f, 0},
        {16.5f, 100.0f, -1.0f, 0.5f, 16.5f, 100.5f, 1.0f, 0.5f, 1},
        {100.0f, 16.5f, 0.5f, -1.0f, 100.5f, 16.5f, 0.5f, 1.0f, 1},
        {16.5f, 16.5f, -1.0f, -1.0f, 16.5f, 16.5f, 1.0f, 1.0f, 2}, // both at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y << " " << c.VX << "," << c.VY);
        Script.Audio.clear();
        GameState.BallCount = 0;
        AddBall(c.X, c.Y, c.VX, c.VY);
        UpdateBalls();
        EXPECT_EQ(BallAt(0).X, c.EndX);
        EXPECT_EQ(BallAt(0).Y, c.EndY);
        EXPECT_EQ(BallAt(0).VX, c.EndVX);
        EXPECT_EQ(BallAt(0).VY, c.EndVY);
        EXPECT_EQ(Effects(), Strings(static_cast<size_t>(c.Sounds), "wall.wav"));
    }
}

// No step of a ball exceeds 8 pixels: SpeedFactor is lowered for the rest of the frame.
TEST_F(BallMotion, LongStepsLowerSpeedFactorForTheRestOfTheFrame) {
    struct Case {
        float VX, VY, SpeedFactor;
        float Cut;
    };
    const Case cases[] = {
        {0.0f, 4.0f, 2.5f, 2.0f},        // falling: 8 pixels, not 10
        {0.0f, -4.0f, 2.5f, 2.0f},       // rising
        {6.0f, 0.0f, 2.0f, 8.0f / 6.0f}, // sideways
        {-3.0f, 2.0f, 300.0f, 8.0f / 3.0f},
        {1.5f, -1.5f, 1.0f, 1.0f}, // the game's speeds at SpeedFactor 1: untouched
        {2.9f, 2.9f, 2.5f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.VX << "," << c.VY << " at " << c.SpeedFactor);
        GameState.BallCount = 0;
        SpeedFactor = c.SpeedFactor;
        AddBall(100.0f, 100.0f, c.VX, c.VY);
        AddBall(60.0f, 60.0f, 1.0f, 1.0f); // moves later in the same frame
        UpdateBalls();
        EXPECT_FLOAT_EQ(SpeedFactor, c.Cut);
        EXPECT_FLOAT_EQ(BallAt(0).X, 100.0f + c.VX * c.Cut);
        EXPECT_FLOAT_EQ(BallAt(0).Y, 100.0f + c.VY * c.Cut);
        EXPECT_LE(std::fabs(BallAt(0).X - 100.0f), 8.0001f);
        EXPECT_LE(std::fabs(BallAt(0).Y - 100.0f), 8.0001f);
        EXPECT_FLOAT_EQ(BallAt(1).X, 60.0f + c.Cut);
    }
}

TEST_F(BallMotion, LostBallIsRemovedAndTheNextTakesItsPlaceUnmoved) {
    GameState.StallCounter = 0;
    AddBall(100.0f, 232.0f, 0.0f, 1.0f); // falls out this frame
    AddBall(50.0f, 100.0f, 1.0f, -1.0f);
    AddBall(150.0f, 120.0f, -2.0f, 2.0f);
    BallAt(1).Held = 1; // not on a sticky paddle: a free ball with the flag left over
    BallAt(1).HoldOffset = 7;
    BallAt(2).HoldOffset = 3;
    UpdateBalls();
    ASSERT_EQ(GameState.BallCount, 2);
    EXPECT_EQ(BallAt(0).X, 50.0f); // moved into index 0: not moved this frame
    EXPECT_EQ(BallAt(0).Y, 100.0f);
    EXPECT_EQ(BallAt(0).VX, 1.0f);
    EXPECT_EQ(BallAt(0).VY, -1.0f);
    EXPECT_EQ(BallAt(0).Held, 1);
    EXPECT_EQ(BallAt(0).HoldOffset, 7);
    EXPECT_EQ(BallAt(1).X, 148.0f);
    EXPECT_EQ(BallAt(1).Y, 122.0f);
    EXPECT_EQ(BallAt(1).HoldOffset, 3);
    EXPECT_EQ(GameState.StallCounter, 2); // the moved-in ball still counts
    EXPECT_EQ(GameState.PaddleExplosion, 0);
    EXPECT_TRUE(Effects().empty());

    // The last ball of the table falls out: nothing moves in.
    BallAt(1).Y = 240.0f;
    UpdateBalls();
    EXPECT_EQ(GameState.BallCount, 1);
    EXPECT_EQ(BallAt(0).X, 51.0f);
    EXPECT_EQ(GameState.StallCounter, 3);
}

TEST_F(BallMotion, LastBallLostStartsTheExplosionAndClearsShots) {
    GameState.ShotCount = 5;
    AddBall(112.0f, 231.0f, 0.0f, 2.0f);
    UpdateBalls();
    EXPECT_EQ(GameState.BallCount, 1);
    EXPECT_EQ(GameState.PaddleExplosion, 1);
    EXPECT_EQ(GameState.ShotCount, 0);
    EXPECT_EQ(Effects(), Strings{"explode2.wav"});
    // It falls on below the screen and the explosion is not restarted.
    GameState.PaddleExplosion = 2;
    UpdateBalls();
    EXPECT_EQ(BallAt(0).Y, 235.0f);
    EXPECT_EQ(GameState.PaddleExplosion, 2);
    EXPECT_EQ(Effects(), Strings{"explode2.wav"});
}

TEST_F(BallMotion, StalledBallIsNudgedAfter1001Updates) {
    struct Case {
        float VX;
        float NudgedVX;
    };
    const Case cases[] = {{0.0f, 0.1f}, {0.5f, static_cast<float>(0.5 * 1.1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.VX);
        GameState.BallCount = 0;
        GameState.StallCounter = 0;
        // Trapped between the ceiling and a row of solid bricks (rows 5: y 56-63).
        for (int column = 0; column < GridColumns; column++) {
            Brick(5, column) = 20;
        }
        AddBall(100.0f, 30.0f, c.VX, -2.0f);
        for (int update = 0; update < 1000; update++) {
            UpdateBalls();
            ClearBrickGrid(); // struck solid bricks settle at once
            for (int column = 0; column < GridColumns; column++) {
                Brick(5, column) = 20;
            }
        }
        EXPECT_EQ(BallAt(0).VX, c.VX);
        EXPECT_EQ(GameState.StallCounter, 1000);
        const float vy = BallAt(0).VY;
        UpdateBalls();
        EXPECT_EQ(BallAt(0).VX, c.NudgedVX);
        EXPECT_EQ(BallAt(0).VY, static_cast<float>(static_cast<double>(vy) * 0.9));
        EXPECT_EQ(GameState.StallCounter, 0);
        EXPECT_GT(BallAt(0).Y, 15.0f);
        EXPECT_LT(BallAt(0).Y, 56.0f);
    }
}

// A ball that never meets the paddle is nudged every 1001 updates for ever: its sideways
// speed stops growing before a step would pass 8 pixels, so it never lowers SpeedFactor
// for the rest of the frame and never overflows; its downward speed still shrinks.
TEST_F(BallMotion, StalledBallSidewaysSpeedStopsGrowingAtTheStepLimit) {
    GameState.BallCount = 0;
    GameState.StallCounter = 0;
    AddBall(100.0f, 30.0f, 0.5f, -2.0f);
    float largest = 0.0f;
    for (int update = 1; update <= 60 * 1001; update++) {
        SpeedFactor = 1.0f;
        UpdateBalls();
        ClearBrickGrid();
        for (int column = 0; column < GridColumns; column++) {
            Brick(5, column) = 20; // solid bricks at y 56-63 keep it below the ceiling
        }
        ASSERT_EQ(SpeedFactor, 1.0f) << "update " << update;
        largest = std::max(largest, std::fabs(BallAt(0).VX));
    }
    EXPECT_LE(largest, 8.0f);
    EXPECT_GT(largest, 8.0f / 1.1f); // it did grow up to the limit
    EXPECT_TRUE(std::isfinite(BallAt(0).X));

    const struct {
        float VX, After;
    } growth[] = {
        {7.2f, static_cast<float>(static_cast<double>(7.2f) * 1.1)}, {-7.3f, -7.3f}, {7.5f, 7.5f}};
    for (const auto& g : growth) {
        EXPECT_EQ(GrowSideways(g.VX, 1.1), g.After) << g.VX;
    }
}

TEST_F(BallMotion, SpeedUpSchedule) {
    // Level index 0: every 400 frames from 1.5; fifteen steps leave it just below 3.0.
    LevelIndex = 0;
    GameState.BallSpeed = 1.5f;
    std::vector<int> steps;
    for (FrameCounter = 1; FrameCounter <= 10000; FrameCounter++) {
        const float before = GameState.BallSpeed;
        SpeedUpBalls();
        if (GameState.BallSpeed != before) {
            steps.push_back(FrameCounter);
        }
        if (FrameCounter == 6000) {
            EXPECT_LT(GameState.BallSpeed, 3.0f);
            EXPECT_GT(GameState.BallSpeed, 2.999f);
        }
    }
    std::vector<int> expected;
    for (int k = 1; k <= 16; k++) {
        expected.push_back(400 * k);
    }
    EXPECT_EQ(steps, expected);
    EXPECT_NEAR(GameState.BallSpeed, 3.1f, 1e-4);

    // The last level: every 160 frames.
    LevelIndex = 24;
    GameState.BallSpeed = 2.0f;
    FrameCounter = 159;
    SpeedUpBalls();
    EXPECT_EQ(GameState.BallSpeed, 2.0f);
    FrameCounter = 160;
    SpeedUpBalls();
    EXPECT_FLOAT_EQ(GameState.BallSpeed, 2.1f);
}
