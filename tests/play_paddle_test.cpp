// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The paddle from the pointer, the exit door, the launch wait, the left button, the
// release of held balls and the demo's steering.
#include "game/ball.h"
#include "game/game_state.h"
#include "game/paddle.h"
#include "game/play_frame.h"
#include "shell/level_choice.h"
#include "shell/play_loop.h"
#include "tests/play_fixture.h"

#include <limits>

namespace {

// Drives one play frame's logic, without its drawing, from a scripted pointer, button state and
// event queue, and reads the outcome back from the global GameState, BricksLeft and FrameCounter.
// RunLogic chains the opening of the frame, the player's event and the remaining steps; tests that
// need only one stage call BeginPlayFrame, TakePlayerEvent or ReleaseHeldBalls directly, so that
// no later step blurs the result. Each test starts on a freshly set-up level with three lives, and
// PlayDemoTest puts the demo's state on top of that. Cases in a table share this state, so the
// loops set again whatever an earlier case may have changed.
class PlayPaddleTest : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        SetUpLevel();
        GameState.Lives = 3;
    }
    // The frame's logic up to the drawing, as a player's frame runs it.
    static PlayAction RunLogic() {
        PlayAction action = BeginPlayFrame();
        // A focus pause does not cut the frame short, so it goes on like a plain continue, though
        // no pause is run here. Any other result skips both the event and the steps. The event's
        // own action replaces the first one and is returned, but does not stop the steps.
        if (action == PlayContinue || action == PlayFocusPause) {
            action = TakePlayerEvent();
            RunPlayFrameSteps();
        }
        return action;
    }
};

TEST_F(PlayPaddleTest, PlayersPaddleFollowsThePointerWithinItsLimits) {
    struct Case {
        int Width, Door, Intro, Mouse, Expected;
    };
    // The left limit is 16 and the right one 224 less the width: 224 - 32 = 192, 224 - 16 = 208,
    // 224 - 80 = 144. With the door open, pointers at 200 and 216 are not yet beyond 248 - 32 =
    // 216, so the paddle is held at 192 and the level is not won.
    const Case cases[] = {
        {32, 0, 0, 0, 16},
        {32, 0, 0, 15, 16},
        {32, 0, 0, 16, 16},
        {32, 0, 0, 100, 100},
        {32, 0, 0, 192, 192},
        {32, 0, 0, 193, 192},
        {32, 0, 0, 400, 192},
        {16, 0, 0, 400, 208},
        {80, 0, 0, 200, 144},
        {32, 50, 0, 200, 192},
        {32, 50, 0, 216, 192},
        // While the banner runs the pre-clamp does not act: in the door the paddle stays.
        {32, 50, 5, 200, 150},
        {32, 0, 5, 400, 192},
        {32, 0, 5, 60, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.Width << " door " << c.Door << " intro "
                                        << c.Intro << " mouse " << c.Mouse);
        GameState.PaddleWidth = GameState.PaddleTargetWidth = c.Width;
        GameState.ExitDoor = c.Door;
        GameState.LevelIntroTimer = c.Intro;
        // No other case expects 150, so the one that does proves that the paddle was left where it
        // stood.
        GameState.PaddleX = 150;
        Script.MouseX = c.Mouse;
        // Passing the door would set this to 0, so the 10 checked below shows that no case wins
        // the level.
        BricksLeft = 10;
        RunLogic();
        EXPECT_EQ(GameState.PaddleX, c.Expected);
        EXPECT_EQ(BricksLeft, 10);
    }
}

TEST_F(PlayPaddleTest, AtTheFinerResolutionThePointerIsTakenUnhalved) {
    OpenTestScreen(true);
    SetUpLevel();
    EXPECT_EQ(Script.MouseX, 112); // warped in window pixels
    GameState.LevelIntroTimer = 0;
    Script.MouseX = 150;
    RunLogic();
    EXPECT_EQ(GameState.PaddleX, 150);
    // Halved, 300 would give 150, which lies within the limits; the 192 shows that the full value
    // was taken and then clamped.
    Script.MouseX = 300;
    RunLogic();
    EXPECT_EQ(GameState.PaddleX, 192);
}

TEST_F(PlayPaddleTest, PassingTheOpenDoorWinsTheLevelWith100Points) {
    GameState.LevelIntroTimer = 0;
    GameState.ExitDoor = 50;
    GameState.Score = 990;
    Script.MouseX = 217; // beyond 248 - 32
    RunLogic();
    // The paddle stays at the door's limit, 248 - 32 = 216; the wall clamp later in the frame does
    // not pull it back to 192.
    EXPECT_EQ(GameState.PaddleX, 216);
    EXPECT_EQ(BricksLeft, 0);
    EXPECT_EQ(GameState.Score, 1090);
    EXPECT_EQ(GameState.ScoreChanged, 1);
    EXPECT_EQ(FullRedraw, 1);
    EXPECT_EQ(EffectsPlayed(), std::vector<std::string>{"data/sounds/warp.wav"});

    // The level's frames end with that frame.
    SetUpLevel();
    GameState.LevelIntroTimer = 0;
    GameState.ExitDoor = 50;
    // Set after SetUpLevel, which warps the pointer back to the paddle's starting place.
    Script.MouseX = 217;
    FrameTrace.Frames = 0;
    RunLevelFrames();
    EXPECT_EQ(FrameTrace.Frames, 1);
    EXPECT_EQ(BricksLeft, 0);
}

TEST_F(PlayPaddleTest, LaunchWaitTakesOneEventAndHoldsTheBall) {
    struct Case {
        SDL_Event Event;
        int LaunchTimer;
        PlayAction Action;
    };
    // Only Space and the left button end the wait at once; the other events are used up while the
    // timer counts from 80 to 79. Escape ends the whole program here, whereas in the player's own
    // poll it ends just the game.
    const Case cases[] = {
        {ScriptKeyEvent(SDLK_SPACE), 0, PlayContinue},
        {ScriptClickEvent(1), 0, PlayContinue},
        {ScriptClickEvent(3), 79, PlayContinue},
        {ScriptKeyEvent(SDLK_SPACE, SDL_KEYUP), 79, PlayContinue},
        {ScriptKeyEvent(SDLK_a), 79, PlayContinue},
        {ScriptKeyEvent(SDLK_ESCAPE), 79, PlayEscapeEndProgram},
        {ScriptQuitEvent(), 79, PlayEndProgram},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "event " << int(c.Event.type) << " key " << c.Event.key.keysym.sym);
        SetUpLevel();
        Script.MouseX = 60;
        QueueNow(c.Event);
        QueueNow(ScriptKeyEvent(SDLK_b)); // left for the player's own poll
        // Called without TakePlayerEvent, which would take the second key; the one event left in
        // the queue proves that the wait took exactly one.
        EXPECT_EQ(BeginPlayFrame(), c.Action);
        EXPECT_EQ(GameState.LaunchTimer, c.LaunchTimer);
        EXPECT_EQ(Script.Events.size(), 1u);
        // The wait places the ball 12 right of the paddle's left edge, 112 + 12 = 124. The pointer
        // at 60 moves the paddle only in a later step of the frame, so it does not show in the
        // ball yet.
        if (c.Action == PlayContinue) {
            // Banner still running: the paddle stays at 112 and the ball rides on it.
            EXPECT_EQ(GameState.Balls[0].X, 124.0f);
            EXPECT_EQ(GameState.Balls[0].Y, 210.0f);
        }
        Script.Events.clear();
    }
}

TEST_F(PlayPaddleTest, WaitingBallsRideOnTheMovingPaddle) {
    // With the banner over, the pre-clamp brings the paddle to the pointer before the wait places
    // the balls, so they follow in the same frame: 40 + 12 = 52 and 40 + 3 = 43.
    GameState.LevelIntroTimer = 0;
    GameState.BallCount = 2;
    GameState.Balls[1].HoldOffset = 3;
    Script.MouseX = 40;
    BeginPlayFrame();
    EXPECT_EQ(GameState.Balls[0].X, 52.0f);
    EXPECT_EQ(GameState.Balls[1].X, 43.0f);
    EXPECT_EQ(GameState.Balls[1].Y, 210.0f);
}

TEST_F(PlayPaddleTest, ReleaseGivesHeldBallsTheirBounceAndLeavesTheRest) {
    GameState.LaunchTimer = 0;
    // An arbitrary value that must survive: a release neither resets the stall counter nor plays
    // an effect.
    GameState.StallCounter = 321;
    GameState.BallCount = 3;
    GameState.Balls[0] = {
        .X = 100.0f, .Y = 210.0f, .VX = 0.5f, .VY = 1.0f, .Held = 1, .HoldOffset = 0};
    GameState.Balls[1] = {
        .X = 60.0f, .Y = 90.0f, .VX = 0.7f, .VY = -1.0f, .Held = 0, .HoldOffset = 0};
    GameState.Balls[2] = {
        .X = 130.0f, .Y = 210.0f, .VX = 0.1f, .VY = 2.0f, .Held = 1, .HoldOffset = 0};
    // The copies are taken before the release, so the expected velocities come from BounceVelocity
    // on the same starting values rather than from fixed numbers. Ball 1 is not held and must keep
    // its velocity.
    Ball expected[3] = {GameState.Balls[0], GameState.Balls[1], GameState.Balls[2]};
    BounceVelocity(expected[0]);
    BounceVelocity(expected[2]);
    ReleaseHeldBalls();
    for (int i : {0, 2}) {
        EXPECT_EQ(GameState.Balls[i].Held, 0);
        EXPECT_EQ(GameState.Balls[i].VX, expected[i].VX);
        EXPECT_EQ(GameState.Balls[i].VY, expected[i].VY);
        EXPECT_EQ(GameState.Balls[i].Y, 210.0f);
    }
    EXPECT_EQ(GameState.Balls[1].VX, 0.7f);
    EXPECT_EQ(GameState.Balls[1].VY, -1.0f);
    EXPECT_EQ(GameState.StallCounter, 321);
    EXPECT_TRUE(EffectsPlayed().empty());
}

TEST_F(PlayPaddleTest, LeftButtonReleasesHeldBallsOnlyWhileHeld) {
    GameState.LaunchTimer = 0;
    GameState.LevelIntroTimer = 0;
    GameState.StickyPaddle = 1;
    GameState.Balls[0].Held = 1;
    Script.MouseX = 100;
    BeginPlayFrame();
    EXPECT_EQ(GameState.Balls[0].Held, 1);
    // The button counts as a state read each frame; no click event is queued. The frame before,
    // alike but for the button, left the ball held.
    Script.MouseButtons = 1;
    BeginPlayFrame();
    EXPECT_EQ(GameState.Balls[0].Held, 0);
}

TEST_F(PlayPaddleTest, PlayersEventEscapeEndsTheGameAndPPauses) {
    struct Case {
        SDL_Event Event;
        PlayAction Action;
        int Quit;
    };
    // Escape is reported through QuitRequested while the action stays PlayContinue; a quit event
    // is the reverse, reported by the action alone with the flag left at 0.
    const Case cases[] = {
        {ScriptKeyEvent(SDLK_ESCAPE), PlayContinue, 1},
        {ScriptKeyEvent(SDLK_p), PlayPause, 0},
        {ScriptQuitEvent(), PlayEndProgram, 0},
        {ScriptKeyEvent(SDLK_SPACE), PlayContinue, 0},
        {ScriptClickEvent(1), PlayContinue, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Event.type));
        GameState.QuitRequested = 0;
        QueueNow(c.Event);
        EXPECT_EQ(TakePlayerEvent(), c.Action);
        EXPECT_EQ(GameState.QuitRequested, c.Quit);
    }
}

class PlayDemoTest : public PlayPaddleTest {
  protected:
    // The launch wait is switched off because it would take the queued event before the demo's
    // poll. The counter at 41 is neither a multiple of 20, when a sticky paddle releases, nor
    // above 999, when the demo ends.
    void SetUp() override {
        PlayPaddleTest::SetUp();
        GameState.DemoMode = 1;
        GameState.LaunchTimer = 0;
        GameState.PaddleX = 100;
        GameState.DemoAimOffset = -5;
        FrameCounter = 41;
    }
};

TEST_F(PlayDemoTest, PaddleMovesHalfwayToTheLowestBallOrALowCapsule) {
    struct BallAt {
        float X, Y;
    };
    struct Case {
        const char* What;
        std::vector<BallAt> Balls;
        int Capsule;
        float CapsuleY;
        int PaddleX, Door, Expected;
    };
    // Neither 1e30 nor NaN can be converted to int with a defined result, so balls holding them
    // have to be passed over before the aim is worked out.
    const float huge = 1e30f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Positions are cut to whole numbers first, so heights 150.2 and 150.9 tie and the first ball
    // wins: (40 - 5 + 100) / 2 = 67. A capsule is aimed at without the offset of -5. The
    // right-wall case gives (300 - 5 + 200) / 2 = 247, clamped to 192, or to 208 with the door
    // open. In the last case only the ball at 80 counts: (80 - 5 + 100) / 2 = 87.
    const Case cases[] = {
        {"one ball", {{120.7f, 150.9f}}, 0, 0, 100, 0, 107}, // (120 - 5 + 100) / 2
        {"lowest ball", {{40, 100}, {180, 170}}, 0, 0, 100, 0, 137},
        {"first of equal heights", {{40, 150.2f}, {180, 150.9f}}, 0, 0, 100, 0, 67},
        {"no ball below y 1", {{100, 0.5f}}, 0, 0, 100, 0, 16},
        {"capsule below the balls", {{120, 150}}, 2, 190, 100, 0, 80}, // (60 + 100) / 2
        {"capsule too high", {{120, 150}}, 2, 175, 100, 0, 107},
        {"capsule near the ball", {{120, 180}}, 2, 190, 100, 0, 107},
        {"right wall", {{300, 100}}, 0, 0, 200, 0, 192},
        {"into the open door", {{300, 100}}, 0, 0, 200, 50, 208},
        {"out-of-range balls are not aimed at",
         {{50, huge}, {nan, 200}, {huge, 190}, {80, 120}, {60, -huge}},
         0,
         0,
         100,
         0,
         87},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        GameState.BallCount = static_cast<int>(c.Balls.size());
        for (size_t i = 0; i < c.Balls.size(); i++) {
            GameState.Balls[i] = {.X = c.Balls[i].X,
                                  .Y = c.Balls[i].Y,
                                  .VX = 0.0f,
                                  .VY = -1.0f,
                                  .Held = 0,
                                  .HoldOffset = 0};
        }
        GameState.CapsuleKind = c.Capsule;
        GameState.CapsuleX = 60;
        GameState.CapsuleY = c.CapsuleY;
        GameState.PaddleX = c.PaddleX;
        GameState.ExitDoor = c.Door;
        EXPECT_EQ(BeginPlayFrame(), PlayContinue);
        ClampPaddleToWall(); // the step that follows for player and demo alike
        EXPECT_EQ(GameState.PaddleX, c.Expected);
    }
}

TEST_F(PlayDemoTest, ExactlyOneOfReleaseFireOrOneEvent) {
    struct Case {
        const char* What;
        int Sticky, Gun, Explosion, Frame;
        bool Polled;
        int Held;
    };
    // Release comes on frames divisible by 20, such as 40. A gun at 9, fully mounted, fires
    // instead of polling, unless the paddle is exploding. Only when neither happens is an event
    // taken.
    const Case cases[] = {
        {"sticky on the 20th frame releases", 1, 0, 0, 40, false, 0},
        {"sticky between releases polls", 1, 0, 0, 41, true, 1},
        {"gun takes no event", 0, 9, 0, 41, false, 1},
        {"sticky off-beat with the gun fires", 1, 9, 0, 41, false, 1},
        {"exploding paddle's gun polls", 0, 9, 5, 41, true, 1},
        {"nothing polls", 0, 0, 0, 41, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Script.Events.clear();
        GameState.StickyPaddle = c.Sticky;
        GameState.Gun = c.Gun;
        GameState.PaddleExplosion = c.Explosion;
        GameState.BallCount = 1;
        GameState.Balls[0] = {.X = 110, .Y = 210, .VX = 0, .VY = -1, .Held = 1, .HoldOffset = 10};
        FrameCounter = c.Frame;
        QueueNow(ScriptKeyEvent(SDLK_a));
        BeginPlayFrame();
        EXPECT_EQ(Script.Events.empty(), c.Polled);
        // The queued key press ends the demo by setting the counter to 1000, so a poll shows both
        // here and in the emptied queue.
        EXPECT_EQ(FrameCounter, c.Polled ? 1000 : c.Frame);
        EXPECT_EQ(GameState.Balls[0].Held, c.Held);
    }
}

TEST_F(PlayDemoTest, AnyKeyOrButtonEndsTheDemoAndAQuitEndsTheProgram) {
    struct Case {
        SDL_Event Event;
        int Frame;
        PlayAction Action;
    };
    // A key press or any button sets the counter to 1000; a key release or pointer motion is taken
    // without effect. A quit leaves the counter alone and is reported by the action.
    const Case cases[] = {
        {ScriptKeyEvent(SDLK_ESCAPE), 1000, PlayContinue},
        {ScriptClickEvent(3), 1000, PlayContinue},
        {ScriptKeyEvent(SDLK_a, SDL_KEYUP), 41, PlayContinue},
        {ScriptMotionEvent(), 41, PlayContinue},
        {ScriptQuitEvent(), 41, PlayEndProgram},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Event.type));
        FrameCounter = 41;
        QueueNow(c.Event);
        EXPECT_EQ(BeginPlayFrame(), c.Action);
        EXPECT_EQ(FrameCounter, c.Frame);
        EXPECT_EQ(TakePlayerEvent(), PlayContinue); // the demo has no player's poll
        // The lives are still there because the counter is tested at the start of a frame, so the
        // demo outlasts the key by one frame.
        EXPECT_EQ(GameState.Lives, 3);
    }
    // The next frame finds the counter above 999 and ends the demo.
    FrameCounter = 1000;
    BeginPlayFrame();
    EXPECT_EQ(GameState.Lives, 0);
    // With no countdown set, the demo ends at once instead of running the 80 frames that follow a
    // player's last life.
    EXPECT_EQ(GameState.GameOverTimer, 0);
}

} // namespace
