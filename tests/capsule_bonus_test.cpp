// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/capsule.h"
#include "platform/game_random.h"
#include "platform/pacer.h"
#include "tests/objects_test_support.h"

namespace {

// Checks bonus capsules from release to effect, by setting the global game state by hand and
// comparing it afterwards. TryReleaseCapsule draws a kind and places the capsule, UpdateCapsule
// moves it and tests for a catch, and ApplyCapsule carries out a kind's effect without fall or
// catch. The tests share GameState, LevelIndex, FrameCounter, GameRandomSeed and the Script
// recording, so a loop over cases has to set again whatever an earlier case changed.
class CapsuleTest : public ObjectsTest {};

// Every bonus active, two balls in play and a stale held ball in the next slot.
void PrepareCatch(int kind) {
    GameState.Score = 1000;
    GameState.Lives = 3;
    GameState.PaddleX = 100;
    // Width and target differ so that the result shows which one a bonus starts from: expanding
    // gives 44 + 8 = 52 and shrinking 44 - 8 = 36, not 48 or 32.
    GameState.PaddleWidth = 44;
    GameState.PaddleTargetWidth = 40;
    GameState.StickyPaddle = 1;
    GameState.PowerBall = 1;
    GameState.PowerBallTimer = 300;
    GameState.ExitDoor = 50;
    GameState.Gun = 9;
    GameState.BallSpeed = 2.0f;
    GameState.BallCount = 2;
    GameState.Balls[0] = {60.0f, 100.0f, 1.25f, -1.5f, 0, 12};
    GameState.Balls[1] = {100.0f, 150.0f, 1.7f, -1.1f, 0, 5};
    // Held and the offset 99 differ from ball 1's 0 and 5, so a multi-ball catch that leaves
    // either field unwritten fails.
    GameState.Balls[2] = {1.0f, 2.0f, 3.0f, 4.0f, 1, 99};
    GameState.Balls[3] = {1.0f, 2.0f, 3.0f, 4.0f, 1, 99};
    GameState.CapsuleKind = kind;
    GameState.CapsuleX = 100;
    // One update moves the capsule to 213, inside the catch range, so a single call makes the
    // catch.
    GameState.CapsuleY = 212.0f;
}

struct KindCase {
    int Kind;
    int ExitDoor, Gun, Target, Sticky, PowerBall, PowerBallTimer, Lives, LivesChanged;
    int BallCount;
    bool Slowed;
};

// The extra life changes only the lives, and multi-ball keeps the gun and the target width. The
// other kinds reset the door and the gun unless they grant them, and set a new target. The timer
// stays at 300 even where PowerBall goes to 0, so the timer alone does not tell whether the power
// ball is on.
TEST_F(CapsuleTest, EachKindCaughtChangesItsFieldsAndNoOthers) {
    // From the table of bonuses: width 44 and target 40 before the catch.
    const KindCase cases[] = {
        {CapsuleExpand, 0, 0, 52, 0, 0, 300, 3, 0, 2, false},
        {CapsuleSlow, 0, 0, 32, 0, 0, 300, 3, 0, 2, true},
        {CapsuleSticky, 0, 0, 32, 1, 0, 300, 3, 0, 2, false},
        {CapsuleShrink, 0, 0, 36, 0, 0, 300, 3, 0, 2, false},
        {CapsuleMultiBall, 0, 9, 40, 1, 1, 300, 3, 0, 4, false},
        {CapsulePowerBall, 0, 0, 32, 0, 1, 750, 3, 0, 2, false},
        {CapsuleExtraLife, 50, 9, 40, 1, 1, 300, 4, 1, 2, false},
        {CapsuleExit, 1, 0, 32, 0, 1, 300, 3, 0, 2, false},
        {CapsuleGun, 0, 1, 32, 0, 1, 300, 3, 0, 2, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        // PrepareCatch does not set LivesChanged, so without the reset the 1 from the extra-life
        // row could reach the exit row, which expects 0.
        ResetProgramState();
        Script.Audio.clear();
        PrepareCatch(c.Kind);
        UpdateCapsule();

        EXPECT_EQ(GameState.CapsuleKind, 0);
        EXPECT_EQ(GameState.Score, 1050);
        EXPECT_EQ(GameState.ScoreChanged, 1);
        EXPECT_EQ(EffectsPlayed(), std::vector<std::string>{"bonus.wav"});
        EXPECT_EQ(GameState.ExitDoor, c.ExitDoor);
        EXPECT_EQ(GameState.Gun, c.Gun);
        EXPECT_EQ(GameState.PaddleTargetWidth, c.Target);
        EXPECT_EQ(GameState.PaddleWidth, 44);
        EXPECT_EQ(GameState.StickyPaddle, c.Sticky);
        EXPECT_EQ(GameState.PowerBall, c.PowerBall);
        EXPECT_EQ(GameState.PowerBallTimer, c.PowerBallTimer);
        EXPECT_EQ(GameState.Lives, c.Lives);
        EXPECT_EQ(GameState.LivesChanged, c.LivesChanged);
        EXPECT_EQ(GameState.BallCount, c.BallCount);
        EXPECT_EQ(GameState.BallSpeed, c.Slowed ? 1.5f : 2.0f);
        // These factors and ball 0's velocities are exact in binary, so float products compare
        // exactly: 1.25 becomes 0.9375 and -1.5 becomes -1.125.
        const float scale = c.Slowed ? 0.75f : 1.0f;
        EXPECT_EQ(GameState.Balls[0].VX, 1.25f * scale);
        EXPECT_EQ(GameState.Balls[0].VY, -1.5f * scale);
        EXPECT_EQ(GameState.Balls[0].X, 60.0f);
        EXPECT_EQ(GameState.Balls[1].VX, c.Slowed ? static_cast<float>(1.7f * 0.75) : 1.7f);
        if (c.Kind == CapsuleMultiBall) {
            // Mirrored copies of the last ball, never held, with its hold offset.
            const Ball& first = GameState.Balls[2];
            const Ball& second = GameState.Balls[3];
            EXPECT_EQ(first.X, 100.0f);
            EXPECT_EQ(first.Y, 150.0f);
            EXPECT_EQ(first.VX, -1.7f);
            EXPECT_EQ(first.VY, -1.1f);
            EXPECT_EQ(second.X, 100.0f);
            EXPECT_EQ(second.Y, 150.0f);
            // The second copy goes wider and reverses vertically: -1.7 * 1.2 = -2.04 and 1.1 * 0.8
            // = 0.88. Neither 1.2 nor 0.8 is exact in binary, so a float factor would change the
            // last bits.
            EXPECT_EQ(second.VX, static_cast<float>(-static_cast<double>(1.7f) * 1.2));
            EXPECT_EQ(second.VY, static_cast<float>(static_cast<double>(1.1f) * 0.8));
            EXPECT_NE(second.VX, -1.7f * 1.2f); // the product is formed in double precision
            EXPECT_NE(second.VY, 1.1f * 0.8f);
            for (const Ball* added : {&first, &second}) {
                EXPECT_EQ(added->Held, 0);
                EXPECT_EQ(added->HoldOffset, 5);
            }
        } else {
            EXPECT_EQ(GameState.Balls[2].Held, 1); // slots beyond the count untouched
        }
    }
}

// The new target comes from the current width, kept within 16 to 80: 76 + 8 = 84 gives 80, and 20
// - 8 = 12 gives 16. Slowing multiplies by 0.75 with a floor of 1.0: 1.2 would give 0.9 and
// becomes 1.0, while 1.4 gives 1.05.
TEST_F(CapsuleTest, WidthAndSpeedLimitsOfTheBonuses) {
    struct Case {
        int Kind;
        int Width;
        float Speed;
        int Target;
        float SpeedAfter;
    } cases[] = {
        {CapsuleExpand, 76, 2.0f, 80, 2.0f},
        {CapsuleShrink, 20, 2.0f, 16, 2.0f},
        {CapsuleSlow, 32, 1.2f, 32, 1.0f},
        {CapsuleSlow, 32, 1.4f, 32, 1.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        GameState.PaddleWidth = c.Width;
        // No row expects 48, so a target left unchanged fails.
        GameState.PaddleTargetWidth = 48;
        GameState.BallSpeed = c.Speed;
        ApplyCapsule(c.Kind);
        EXPECT_EQ(GameState.PaddleTargetWidth, c.Target);
        EXPECT_EQ(GameState.BallSpeed, static_cast<float>(c.SpeedAfter));
    }
}

// Two balls are added from 10, one from 11 and none from 12.
TEST_F(CapsuleTest, ExtraBallsNeverOverfillTheTable) {
    for (int count : {10, 11, 12}) {
        SCOPED_TRACE(count);
        GameState.BallCount = count;
        for (int i = 0; i < MaxBalls; i++) {
            GameState.Balls[i] = {static_cast<float>(20 + i), 100.0f, 1.0f, -2.0f, 1, 7};
        }
        GameState.Balls[count - 1].Held = 0;
        ApplyCapsule(CapsuleMultiBall);
        EXPECT_EQ(GameState.BallCount, 12);
        if (count == 11) {
            const Ball& added = GameState.Balls[11];
            // With one free slot only the plain mirror of ball 10 is added: X is 20 + 10, VX
            // changes sign and VY stays.
            EXPECT_EQ(added.X, 30.0f);
            EXPECT_EQ(added.VX, -1.0f);
            EXPECT_EQ(added.VY, -2.0f);
            EXPECT_EQ(added.Held, 0);
        }
    }
}

TEST_F(CapsuleTest, ReleasingKindsFreeHeldBallsAndStickyKeepsThem) {
    // Relies on the kinds being numbered consecutively; one added after CapsuleGun would not be
    // covered.
    for (int kind = CapsuleExpand; kind <= CapsuleGun; kind++) {
        SCOPED_TRACE(kind);
        GameState.BallCount = 1;
        GameState.Balls[0] = {112.0f, 210.0f, 0.5f, 1.0f, 1, 12};
        ApplyCapsule(kind);
        const bool keeps = kind == CapsuleSticky || kind == CapsuleExtraLife;
        EXPECT_EQ(GameState.Balls[0].Held, keeps ? 1 : 0);
        if (kind != CapsuleSlow) {
            // Freed, not bounced: the ball keeps the velocity it was caught with.
            EXPECT_EQ(GameState.Balls[0].VX, 0.5f);
            EXPECT_EQ(GameState.Balls[0].VY, 1.0f);
        }
    }
}

// The next GameRandom value from a seed, by the generator's rule.
int32_t NextRandom(uint32_t seed) {
    // The product wraps at 32 bits before the remainder is taken, and the remainder fits int32_t
    // without turning negative. Seed 1 gives 1103527590, which is 10 mod 20.
    return static_cast<int32_t>((seed * 1103515245u + 12345u) % 2147483647u);
}

// A seed whose next draw is r with r mod 20 = residue.
uint32_t SeedForResidue(int residue) {
    // The residue must lie in 0 to 19; no draw matches another value and the loop would never end.
    uint32_t seed = 1;
    while (NextRandom(seed) % 20 != residue) {
        seed++;
    }
    return seed;
}

TEST_F(CapsuleTest, ReleasedKindFollowsTheDrawAndItsSubstitutions) {
    // The number of entries is a kind's weight: kind 1 has 4 chances in 20, kind 8 has 1.
    constexpr int KindOfResidue[20] = {1, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6, 6, 8, 7, 9, 9};
    struct Case {
        int Level, Lives, Residue, Kind;
    };
    std::vector<Case> cases;
    for (int residue = 0; residue < 20; residue++) {
        // Level 5 with 3 lives triggers no substitution, so these rows check the plain table.
        cases.push_back({5, 3, residue, KindOfResidue[residue]});
    }
    // The exit becomes an extra life at level 24, an extra life becomes the gun at levels 0 and 1,
    // and shrinking becomes an extra life with 1 life or none. Substitutions do not chain: at
    // level 0 with 1 life, residue 10 ends as an extra life and not as the gun.
    const Case substitutions[] = {
        {24, 3, 16, CapsuleExtraLife}, {23, 3, 16, CapsuleExit},     {0, 3, 17, CapsuleGun},
        {1, 3, 17, CapsuleGun},        {2, 3, 17, CapsuleExtraLife}, {1, 3, 16, CapsuleExit},
        {5, 1, 9, CapsuleExtraLife},   {0, 1, 10, CapsuleExtraLife}, {0, 0, 9, CapsuleExtraLife},
        {5, 2, 9, CapsuleShrink},      {0, 1, 17, CapsuleGun},       {24, 1, 16, CapsuleExtraLife},
    };
    cases.insert(cases.end(), std::begin(substitutions), std::end(substitutions));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.Level << " lives " << c.Lives << " residue " << c.Residue);
        GameState.CapsuleKind = 0;
        GameState.Score = 100;
        GameState.Lives = c.Lives;
        LevelIndex = c.Level;
        FrameCounter = 7;
        FieldOffsetX = 10;
        FieldOffsetY = 3;
        const uint32_t seed = SeedForResidue(c.Residue);
        GameRandomSeed = seed;
        TryReleaseCapsule(4, 2);
        EXPECT_EQ(GameState.CapsuleKind, c.Kind);
        EXPECT_EQ(GameState.CapsuleX, 16 + 10 + 32);
        EXPECT_EQ(GameState.CapsuleY, static_cast<float>(16 + 3 + 32));
        EXPECT_EQ(GameState.Score, 120);
        // The seed keeps the wrapped 32-bit value, not the reduced number the draw returns.
        EXPECT_EQ(GameRandomSeed, seed * 1103515245u + 12345u); // exactly one draw
    }
}

TEST_F(CapsuleTest, NoReleaseAndNoDrawOnEvenFramesOrWhileOneFalls) {
    struct Case {
        int Frame, Falling;
    } cases[] = {{8, 0}, {0, 0}, {7, CapsuleGun}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Frame);
        FrameCounter = c.Frame;
        GameState.CapsuleKind = c.Falling;
        GameState.CapsuleY = 50.0f;
        GameState.Score = 100;
        GameRandomSeed = 1999;
        TryReleaseCapsule(4, 2);
        EXPECT_EQ(GameState.CapsuleKind, c.Falling);
        EXPECT_EQ(GameState.CapsuleY, 50.0f);
        EXPECT_EQ(GameState.Score, 100);
        EXPECT_EQ(GameRandomSeed, 1999u);
    }
}

// Horizontally X must lie strictly between 84 and 132, the paddle's span widened by 16 on the
// left. Vertically the catch needs more than 208 and less than 224, and past 232 the capsule is
// lost.
TEST_F(CapsuleTest, CatchNeedsTheCapsuleStrictlyOverThePaddle) {
    struct Case {
        int X;
        float YBeforeFall;
        bool Caught;
        bool Gone;
    } cases[] = {
        {100 - 15, 212.0f, true, true}, {100 - 16, 212.0f, false, false},
        {100 + 31, 212.0f, true, true}, {100 + 32, 212.0f, false, false},
        {100, 207.0f, false, false},    {100, 207.5f, true, true},
        {100, 222.5f, true, true},      {100, 223.0f, false, false},
        {60, 231.0f, false, false},     {60, 231.5f, false, true},
        {100, 231.5f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << ", " << c.YBeforeFall);
        Script.Audio.clear();
        GameState.PaddleX = 100;
        GameState.PaddleWidth = 32;
        GameState.Score = 0;
        GameState.CapsuleKind = CapsuleExpand;
        GameState.CapsuleX = c.X;
        GameState.CapsuleY = c.YBeforeFall;
        // The fall comes before the test, so 207.5 is caught at 208.5 while 207 stops at 208 and
        // misses.
        UpdateCapsule();
        EXPECT_EQ(GameState.CapsuleY, c.YBeforeFall + 1.0f);
        EXPECT_EQ(GameState.Score, c.Caught ? 50 : 0);
        EXPECT_EQ(EffectsPlayed().size(), c.Caught ? 1u : 0u);
        EXPECT_EQ(GameState.CapsuleKind, c.Gone ? 0 : CapsuleExpand);
    }
}

// Thirty frames at 2 pixels take the capsule from 200 to 260, through the catch range and past the
// 232 limit, yet it stays active.
TEST_F(CapsuleTest, ExplodingPaddleNeitherCatchesNorLosesTheCapsule) {
    GameState.PaddleX = 100;
    GameState.PaddleExplosion = 5;
    GameState.CapsuleKind = CapsuleGun;
    GameState.CapsuleX = 100;
    GameState.CapsuleY = 200.0f;
    SpeedFactor = 2.0f;
    for (int frame = 0; frame < 30; frame++) {
        UpdateCapsule();
    }
    EXPECT_EQ(GameState.CapsuleY, 260.0f);
    EXPECT_EQ(GameState.CapsuleKind, CapsuleGun);
    EXPECT_EQ(GameState.Gun, 0);
    EXPECT_EQ(GameState.Score, 0);
}

} // namespace
