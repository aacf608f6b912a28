// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/hazards.h"
#include "game/shots.h"
#include "tests/objects_test_support.h"

#include <functional>

namespace {

// Checks what happens when a ball, a shot or the paddle meets a hazard, all on the global
// GameState. A test fills the hazard slots, calls a collision routine or DestroyHazard, then reads
// back slots, score, timer and sounds. The first HazardCount slots are live, and a destroyed
// hazard's burst goes into the slot that falls free behind them. Most scan results follow from
// that shifting, so the tests pin down which slot holds what.
class HazardContactTest : public ObjectsTest {};

// Fills from slot 0 and makes the count match. Slots behind the new count keep what an earlier
// step left there.
void PlaceHazards(std::initializer_list<Hazard> hazards) {
    GameState.HazardCount = 0;
    for (const Hazard& h : hazards) {
        GameState.Hazards[GameState.HazardCount++] = h;
    }
}

TEST_F(HazardContactTest, DestroyShiftsTheLaterSlotsAndExplodesBehindThem) {
    LevelIndex = 3;
    GameState.HazardTimer = 0;
    GameState.GateFrame = 9;
    // The initializers run X, Y, DX, DY, Step, ExplodeTimer. The last hazard starts with a timer
    // of 5 so that the shift can be seen to clear it.
    PlaceHazards({{20, 30, 1, 0, 1, 0}, {40, 50, 0, -1, 2, 0}, {60, 70, -1, 0, 3, 5}});
    DestroyHazard(1);
    EXPECT_EQ(GameState.HazardCount, 2);
    const Hazard& moved = GameState.Hazards[1];
    EXPECT_EQ(
        (std::vector<int>{moved.X, moved.Y, moved.DX, moved.DY, moved.Step, moved.ExplodeTimer}),
        (std::vector<int>{60, 70, -1, 0, 3, 0}));
    // The count fell from 3 to 2, so slot 2 is free and takes the burst at the destroyed hazard's
    // position.
    const Hazard& burst = GameState.Hazards[2];
    EXPECT_EQ((std::vector<int>{burst.X, burst.Y, burst.ExplodeTimer}),
              (std::vector<int>{40, 50, 24}));
    EXPECT_EQ(GameState.Score, 50);
    EXPECT_EQ(GameState.ScoreChanged, 1);
    EXPECT_EQ(EffectsPlayed(), std::vector<std::string>{"explode1.wav"});
    EXPECT_EQ(GameState.HazardTimer, 0); // hazards are left: no countdown yet
    EXPECT_EQ(GameState.GateFrame, 9);

    DestroyHazard(2); // a free slot: nothing happens
    EXPECT_EQ(GameState.HazardCount, 2);
    EXPECT_EQ(GameState.Score, 50);

    DestroyHazard(0);
    DestroyHazard(0);
    EXPECT_EQ(GameState.HazardCount, 0);
    // Only the kill that empties the field starts the countdown: for LevelIndex 3 it is 22 * 50 +
    // 80 = 1180.
    EXPECT_EQ(GameState.HazardTimer, (25 - 3) * 50 + 80);
    EXPECT_EQ(GameState.GateFrame, 0);
    EXPECT_EQ(GameState.Score, 150);
}

TEST_F(HazardContactTest, BallTouchesByTheStrictBoxTest) {
    // On each axis the ball touches only while its coordinate lies strictly between 92 and 116.
    // The half pixels show that the fraction counts: 92.5 touches, 92 does not.
    struct Case {
        float X, Y;
        bool Touches;
    } cases[] = {
        {92.5f, 100.0f, true},   {92.0f, 100.0f, false},  {115.5f, 100.0f, true},
        {116.0f, 100.0f, false}, {100.0f, 92.5f, true},   {100.0f, 92.0f, false},
        {100.0f, 115.5f, true},  {100.0f, 116.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
        GameState.Score = 0;
        PlaceHazards({{100, 100, 1, 0, 0, 0}});
        GameState.BallCount = 1;
        GameState.Balls[0] = {c.X, c.Y, 1.0f, -1.0f, 0, 0};
        CollideBallWithHazards(0);
        EXPECT_EQ(GameState.HazardCount, c.Touches ? 0 : 1);
        EXPECT_EQ(GameState.Score, c.Touches ? 50 : 0);
    }
}

TEST_F(HazardContactTest, BallReboundsInDoublePrecisionUnlessPowerBall) {
    for (int power : {0, 1}) {
        SCOPED_TRACE(power);
        GameState.PowerBall = power;
        PlaceHazards({{100, 100, 1, 0, 0, 0}});
        GameState.Balls[0] = {104.0f, 104.0f, 1.3f, 0.3f, 0, 0};
        CollideBallWithHazards(0);
        const Ball& ball = GameState.Balls[0];
        EXPECT_EQ(GameState.HazardCount, 0);
        EXPECT_EQ(ball.X, 104.0f);
        EXPECT_EQ(ball.Y, 104.0f);
        if (power) {
            EXPECT_EQ(ball.VX, 1.3f);
            EXPECT_EQ(ball.VY, 0.3f);
        } else {
            // 1.3 becomes about -1.365 and 0.3 about -0.285. The product is formed in double and
            // narrowed once.
            EXPECT_EQ(ball.VX, static_cast<float>(-static_cast<double>(1.3f) * 1.05));
            EXPECT_EQ(ball.VY, static_cast<float>(-static_cast<double>(0.3f) * 0.95));
            // Guards the test itself: float arithmetic gives other values for these inputs, so a
            // collision routine computing in float would fail the two checks above.
            EXPECT_NE(ball.VX, -1.3f * 1.05f);
            EXPECT_NE(ball.VY, -0.3f * 0.95f);
        }
    }
    // The sideways speed grows only while the grown one steps at most 8 pixels; beyond,
    // the rebound only reverses it.
    const struct {
        // 7.6 * 1.05 is 7.98 and stays within 8, so it grows; 7.7 * 1.05 would be 8.085, so 7.7 is
        // kept.
        float VX, After;
    } growth[] = {{7.6f, static_cast<float>(-static_cast<double>(7.6f) * 1.05)},
                  {-7.7f, 7.7f},
                  {5000.0f, -5000.0f}};
    GameState.PowerBall = 0;
    for (const auto& g : growth) {
        PlaceHazards({{100, 100, 1, 0, 0, 0}});
        GameState.Balls[0] = {104.0f, 104.0f, g.VX, 0.0f, 0, 0};
        CollideBallWithHazards(0);
        EXPECT_EQ(GameState.Balls[0].VX, g.After) << g.VX;
    }
}

TEST_F(HazardContactTest, ScanGoesOnPastTheSlotItEmptied) {
    const Hazard onBall = {100, 100, 1, 0, 0, 0};
    const Hazard away = {20, 200, 1, 0, 0, 0};
    // Slots 0 and 2 on the ball: both go, and the velocity is reversed twice.
    PlaceHazards({onBall, away, onBall});
    GameState.Balls[0] = {104.0f, 104.0f, 1.3f, 0.3f, 0, 0};
    // Destroying slot 0 shifts the far hazard into slot 0 and the second touching one from slot 2
    // to slot 1, which the scan visits next. VX goes from 1.3 to -1.365 to about 1.433.
    CollideBallWithHazards(0);
    EXPECT_EQ(GameState.HazardCount, 1);
    EXPECT_EQ(GameState.Hazards[0].X, 20);
    const float once = static_cast<float>(-static_cast<double>(1.3f) * 1.05);
    EXPECT_EQ(GameState.Balls[0].VX, static_cast<float>(-static_cast<double>(once) * 1.05));
    EXPECT_GT(GameState.Balls[0].VY, 0.0f);
    // Slots 0 and 1 on the ball: the one moved into slot 0 waits for the next frame.
    PlaceHazards({onBall, onBall});
    CollideBallWithHazards(0);
    EXPECT_EQ(GameState.HazardCount, 1);
    CollideBallWithHazards(0);
    EXPECT_EQ(GameState.HazardCount, 0);
}

TEST_F(HazardContactTest, ShotAndPaddleBoxes) {
    PlaceHazards({{100, 100, 1, 0, 0, 0}});
    struct ShotCase {
        int X, Y;
        bool Touches;
    } shots[] = {{93, 100, true}, {92, 100, false}, {115, 100, true}, {116, 100, false},
                 {100, 93, true}, {100, 92, false}, {100, 115, true}, {100, 116, false}};
    for (const ShotCase& c : shots) {
        EXPECT_EQ(ShotTouchesHazard(c.X, c.Y, 0), c.Touches) << c.X << ", " << c.Y;
    }
    // With the paddle at 100 and 32 wide, a hazard touches from X 85 to 131 and from Y 201 to 231.
    // A paddle that is itself exploding touches nothing, as the last case shows.
    struct PaddleCase {
        int HazardX, HazardY, Explosion;
        bool Touches;
    } paddles[] = {{131, 210, 0, true}, {132, 210, 0, false}, {85, 210, 0, true},
                   {84, 210, 0, false}, {110, 231, 0, true},  {110, 232, 0, false},
                   {110, 201, 0, true}, {110, 200, 0, false}, {110, 210, 3, false}};
    for (const PaddleCase& c : paddles) {
        SCOPED_TRACE(testing::Message() << c.HazardX << ", " << c.HazardY);
        GameState.PaddleX = 100;
        GameState.PaddleWidth = 32;
        GameState.PaddleExplosion = c.Explosion;
        PlaceHazards({{c.HazardX, c.HazardY, 1, 0, 0, 0}});
        CollidePaddleWithHazards();
        EXPECT_EQ(GameState.HazardCount, c.Touches ? 0 : 1);
    }
}

TEST_F(HazardContactTest, EachContactKindDestroysOnceAndScoresOnce) {
    const std::pair<const char*, std::function<void()>> contacts[] = {
        {"ball", [] { CollideBallWithHazards(0); }},
        {"shot", [] { UpdateShots(); }},
        {"paddle", [] { CollidePaddleWithHazards(); }},
    };
    for (const auto& [name, contact] : contacts) {
        SCOPED_TRACE(name);
        // Each contact starts from fresh state and an empty sound log, so a score of 50 and a
        // single effect can only come from that contact.
        ResetProgramState();
        Script.Audio.clear();
        // One hazard where the contact is tested; a second one far away.
        PlaceHazards({{100, 205, 1, 0, 0, 0}, {20, 40, 1, 0, 0, 0}});
        // As a std::string the name is compared by text; comparing the bare pointer with a literal
        // would compare addresses.
        const std::string kind = name;
        GameState.PaddleX = kind == "paddle" ? 100 : 180;
        GameState.BallCount = 1;
        GameState.Balls[0] = {kind == "ball" ? 104.0f : 180.0f, 209.0f, 1.0f, -1.0f, 0, 0};
        GameState.ShotCount = kind == "shot" ? 1 : 0;
        GameState.Shots[0] = {104, 211};
        contact();
        // The repeat must find nothing: the far hazard now sits in slot 0, and the burst in slot 1
        // still overlaps the contact point but lies behind HazardCount.
        contact();
        EXPECT_EQ(GameState.HazardCount, 1);
        EXPECT_EQ(GameState.Hazards[0].X, 20);
        EXPECT_EQ(GameState.Score, 50);
        EXPECT_EQ(EffectsPlayed(), std::vector<std::string>{"explode1.wav"});
    }
}

TEST_F(HazardContactTest, ThreeOnThePaddleGoTwoThenOne) {
    LevelIndex = 0;
    GameState.PaddleX = 100;
    PlaceHazards({{100, 210, 1, 0, 0, 0}, {105, 211, 0, 1, 1, 0}, {110, 212, -1, 0, 2, 0}});
    // Slot 0 goes first, which shifts 105 into slot 0 and 110 into slot 1 and leaves the burst of
    // 100 in slot 2. The scan then takes slot 1, so 110 bursts there and 105 has been passed over.
    CollidePaddleWithHazards();
    EXPECT_EQ(GameState.HazardCount, 1);
    EXPECT_EQ(GameState.Hazards[0].X, 105); // the middle one moved into slot 0 and waits
    EXPECT_EQ(GameState.Hazards[2].X, 100);
    EXPECT_EQ(GameState.Hazards[2].ExplodeTimer, 24);
    EXPECT_EQ(GameState.Hazards[1].X, 110);
    EXPECT_EQ(GameState.Hazards[1].ExplodeTimer, 24);
    EXPECT_EQ(GameState.HazardTimer, 0);

    CollidePaddleWithHazards();
    EXPECT_EQ(GameState.HazardCount, 0);
    EXPECT_EQ(GameState.Hazards[0].X, 105);
    EXPECT_EQ(GameState.Hazards[0].ExplodeTimer, 24);
    EXPECT_EQ(GameState.HazardTimer, 25 * 50 + 80);
    EXPECT_EQ(GameState.Score, 150);
}

} // namespace
