// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Game start, level set-up with the level choice, the lost life, level completion and the
// restart after the last level.
#include "game/demo.h"
#include "game/game_start.h"
#include "game/game_state.h"
#include "game/level_layout.h"
#include "game/lives.h"
#include "game/scroll.h"
#include "levels/level_data.h"
#include "platform/platform_state.h"
#include "shell/level_choice.h"
#include "shell/play_loop.h"
#include "shell/program_exit.h"
#include "tests/play_fixture.h"

#include <cstring>

namespace {

// Drives the functions that begin a game, set up a level, take a life and finish a level, and
// checks what each leaves in the shared globals. A test first puts known values into GameState,
// LevelIndex and the field globals, then queues scripted events, calls the function and reads the
// globals back. Script stands in for the platform: it holds the event queue, the tick count, the
// mouse position and the count of frames shown. Several tests chain the calls in the order of
// play, since CompleteLevel picks the level that the next SetUpLevel builds.
class PlaySetupTest : public PlayTest {};

// Every field of the record and the play globals set to a value no reset gives it.
void FillWithSentinels() {
    // An alias of the global record and not a copy, so these writes are what the function under
    // test finds.
    GameStateRecord& g = GameState;
    g.Score = 4321;
    g.Lives = 3;
    g.LapCount = 1;
    g.SavedScore = 11;
    g.SavedLevel = 12;
    g.BonusLifeGiven = 1;
    g.ScoreChanged = 1;
    // Starts at 0 because a lost life must raise it to 1; a 1 here would hide a missing write.
    g.LivesChanged = 0;
    g.LevelIntroTimer = 33;
    g.LaunchTimer = 7;
    // Left at 0 so that a countdown begun while lives remain would show up.
    g.GameOverTimer = 0;
    g.StallCounter = 777;
    g.PaddleX = 50;
    g.PaddleY = 216;
    g.PaddleWidth = 64;
    g.PaddleTargetWidth = 80;
    g.StickyPaddle = 1;
    g.Gun = 9;
    g.ExitDoor = 40;
    g.PaddleExplosion = 24;
    g.PaddleDip = 20;
    g.DemoAimOffset = -9;
    g.BallSpeed = 2.0f;
    g.BallCount = 3;
    // Fills every ball and not just the first, so a test can see that set-up leaves ball 1 at X
    // 60.
    for (Ball& ball : g.Balls) {
        ball = {.X = 60.0f, .Y = 70.0f, .VX = 1.0f, .VY = 2.0f, .Held = 1, .HoldOffset = 3};
    }
    g.PowerBall = 1;
    g.PowerBallTimer = 300;
    g.CapsuleKind = 4;
    g.CapsuleX = 90;
    g.CapsuleY = 99.0f;
    g.ShotCount = 5;
    g.HazardCount = 2;
    g.HazardTimer = 9;
    g.GateFrame = 8;
    for (Hazard& hazard : g.Hazards) {
        hazard = {.X = 30, .Y = 40, .DX = -1, .DY = -1, .Step = 5, .ExplodeTimer = 12};
    }
    g.DebrisCount = 4;
    g.CatchCombo = 6;
    FrameCounter = 555;
    FieldOffsetX = 20;
    FieldOffsetY = 30;
    FieldStepX = FieldStepY = -1;
    BricksLeft = 17;
}

TEST_F(PlaySetupTest, StartOfAGameKeepsTheTitlesFiguresAndChoosesTheFirstLevel) {
    struct Case {
        int Demo, Cheat, FirstLevel;
    };
    // The first draw of the generator seeded with 1999 is 461280605, and 461280605 % 25 = 5.
    for (Case c : {Case{1, 0, 5}, Case{1, 1, 5}, Case{0, 1, 15}, Case{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "demo " << c.Demo << " cheat " << c.Cheat);
        ResetProgramState();
        ResetPlatformState();
        // StartGame has to copy the score and level away before it resets them. Here 8765 and 9
        // must turn up in SavedScore and SavedLevel; clearing first would save zeros.
        GameState.Score = 8765;
        GameState.Lives = 0;
        GameState.BonusLifeGiven = 1;
        LevelIndex = 9;
        GameState.DemoMode = c.Demo;
        GameState.WarpCheat = c.Cheat;
        StartGame();
        EXPECT_EQ(GameState.SavedScore, 8765);
        EXPECT_EQ(GameState.SavedLevel, 9);
        EXPECT_EQ(GameState.Score, 0);
        EXPECT_EQ(GameState.Lives, 5);
        EXPECT_EQ(LevelIndex, c.FirstLevel);
        EXPECT_EQ(FullRedraw, 1);
        EXPECT_EQ(GameState.BonusLifeGiven, 1); // given once per run, not per game
    }
}

TEST_F(PlaySetupTest, LevelSetUpResetsExactlyTheLevelsPlayState) {
    FillWithSentinels();
    LevelIndex = 3;
    // Away from 112, 100, so the later check proves that set-up moved the pointer.
    Script.MouseX = 5;
    Script.MouseY = 6;
    QueueNow(ScriptMotionEvent()); // taken by the set-up pass
    QueueNow(ScriptKeyEvent(SDLK_a));
    QueueNow(ScriptKeyEvent(SDLK_b)); // dropped by the drain before play
    SetUpLevel();
    const GameStateRecord& g = GameState;

    EXPECT_TRUE(Script.Events.empty());
    EXPECT_EQ(Script.Frame, 0); // no preview without the cheat
    EXPECT_EQ(Script.MouseX, 112);
    EXPECT_EQ(Script.MouseY, 100);

    int32_t expectedBricks = 0;
    for (int i = 0; i < GridCells; i++) {
        // Each cell is copied whatever its code, but only codes 1 to 19 and 40 add one to the
        // number of bricks to clear. Any other code fills a cell without raising BricksLeft.
        int32_t code = LevelTable[3].Layout[i];
        EXPECT_EQ(BrickGrid[i], code);
        expectedBricks += (code >= 1 && code <= 19) || code == 40;
    }
    EXPECT_EQ(BricksLeft, expectedBricks);
    EXPECT_EQ(ScrollStepX, LevelTable[3].ScrollDX);
    EXPECT_EQ(ScrollStepY, LevelTable[3].ScrollDY);

    EXPECT_EQ(g.PaddleX, 112);
    EXPECT_EQ(g.PaddleY, 216);
    EXPECT_EQ(g.BallCount, 1);
    EXPECT_EQ(g.BallSpeed, 2.85f); // 3 * 0.05 + 1.5 + 1 * 1.2
    // The ball rests on the paddle at its start: 112 plus the hold offset 12 gives 124, and 210 is
    // six above the paddle's 216.
    EXPECT_EQ(g.Balls[0].X, 124.0f);
    EXPECT_EQ(g.Balls[0].Y, 210.0f);
    EXPECT_EQ(g.Balls[0].HoldOffset, 12);
    EXPECT_EQ(g.Balls[0].Held, 0);
    // On this level the launch is straight up, so the whole of BallSpeed goes into a negative VY.
    EXPECT_EQ(g.Balls[0].VX, 0.0f);
    EXPECT_EQ(g.Balls[0].VY, -2.85f);
    EXPECT_EQ(g.PowerBall, 0);
    EXPECT_EQ(g.PowerBallTimer, 0);
    EXPECT_EQ(g.PaddleWidth, 32);
    EXPECT_EQ(g.PaddleTargetWidth, 32);
    EXPECT_EQ(g.StickyPaddle, 0);
    EXPECT_EQ(g.PaddleExplosion, 0);
    EXPECT_EQ(g.ExitDoor, 0);
    EXPECT_EQ(g.Gun, 0);
    EXPECT_EQ(g.CapsuleKind, 0);
    EXPECT_EQ(g.HazardCount, 0);
    // For level 3 this comes to 22 * 25 + 80 = 630; by this formula each further level takes 25
    // off.
    EXPECT_EQ(g.HazardTimer, (25 - 3) * 25 + 80);
    EXPECT_EQ(g.GateFrame, 0);
    EXPECT_EQ(g.ScoreChanged, 0);
    // Every slot is checked, because a HazardCount of 0 alone would leave the old positions and
    // explosion timers in the array.
    for (const Hazard& h : g.Hazards) {
        EXPECT_EQ(h.X, 112);
        EXPECT_EQ(h.Y, 0);
        EXPECT_EQ(h.DX, 0);
        EXPECT_EQ(h.DY, 1);
        EXPECT_EQ(h.Step, 0);
        EXPECT_EQ(h.ExplodeTimer, 0);
    }
    EXPECT_EQ(g.ShotCount, 0);
    EXPECT_EQ(FieldOffsetX, 0);
    EXPECT_EQ(FieldOffsetY, 0);
    EXPECT_EQ(FieldStepX, 1);
    EXPECT_EQ(FieldStepY, 1);
    EXPECT_EQ(g.DebrisCount, 0);
    EXPECT_EQ(g.CatchCombo, 0);
    EXPECT_EQ(g.PaddleDip, 0);
    // The banner and the launch wait both start at 80 here, whereas a lost life sets the launch
    // wait to 50 and leaves the banner alone.
    EXPECT_EQ(g.LevelIntroTimer, 80);
    EXPECT_EQ(g.LaunchTimer, 80);
    EXPECT_EQ(g.DemoAimOffset, 0);

    // Kept: the game's progress, the stall count and the frame count.
    EXPECT_EQ(g.StallCounter, 777);
    EXPECT_EQ(FrameCounter, 555);
    EXPECT_EQ(g.Score, 4321);
    EXPECT_EQ(g.Lives, 3);
    EXPECT_EQ(g.LapCount, 1);
    EXPECT_EQ(g.BonusLifeGiven, 1);
    EXPECT_EQ(g.SavedScore, 11);
    EXPECT_EQ(g.Balls[1].X, 60.0f); // only ball 0 is placed
}

TEST_F(PlaySetupTest, LaunchVelocityDependsOnTheLevel) {
    struct Case {
        int Level;
        float VX, VY;
    };
    // LapCount 0: BallSpeed = level * 0.05 + 1.5.
    const float s15 = static_cast<float>(15 * 0.05 + 1.5);
    // Worked out in double and narrowed once, because the checks below compare floats exactly and
    // another order of rounding could miss by a bit. The result is 2.7.
    const float s24 = static_cast<float>(24 * 0.05 + 1.5);
    // Level 15 sends the ball slightly to the right at 0.9 of the speed, 2.25 * 0.9 = 2.025
    // upwards. Level 24 launches at a slant, 1.35 across and 1.89 up. Level 0 goes straight up
    // with the full 1.5.
    for (Case c :
         {Case{15, 0.15f, -s15 * 0.9f}, Case{24, s24 * 0.5f, s24 * -0.7f}, Case{0, 0.0f, -1.5f}}) {
        SCOPED_TRACE(c.Level);
        LevelIndex = c.Level;
        SetUpLevel();
        EXPECT_EQ(GameState.Balls[0].VX, c.VX);
        EXPECT_EQ(GameState.Balls[0].VY, c.VY);
    }
}

TEST_F(PlaySetupTest, LostLifeResetsTheListedFieldsAndKeepsTheRest) {
    FillWithSentinels();
    LevelIndex = 15;
    LoseLife();
    const GameStateRecord& g = GameState;

    EXPECT_EQ(g.Lives, 2);
    EXPECT_EQ(g.LivesChanged, 1); // the status stage redraws the figure this frame
    EXPECT_EQ(g.GameOverTimer, 0);
    EXPECT_EQ(g.BallCount, 1);
    // The ball goes to the start position's 124 although the paddle stays at 50, so its X does not
    // come from the paddle's present place.
    EXPECT_EQ(g.Balls[0].X, 124.0f);
    EXPECT_EQ(g.Balls[0].Y, 210.0f);
    EXPECT_EQ(g.Balls[0].HoldOffset, 12);
    EXPECT_EQ(g.Balls[0].Held, 0);
    EXPECT_EQ(g.LaunchTimer, 50);
    // The lap adds 1.25 here but 1.2 in SetUpLevel, so the two sums must not be merged: set-up's
    // figure would give 3.45 on this level.
    EXPECT_EQ(g.BallSpeed, 3.5f); // 15 * 0.05 + 1.5 + 1 * 1.25
    EXPECT_EQ(g.Balls[0].VX, 0.15f);
    EXPECT_EQ(g.Balls[0].VY, -3.5f * 0.9f);
    // Only the power ball itself ends; its timer keeps the 300 checked below, while SetUpLevel
    // clears both.
    EXPECT_EQ(g.PowerBall, 0);
    EXPECT_EQ(g.PaddleWidth, 32);
    EXPECT_EQ(g.PaddleTargetWidth, 32);
    EXPECT_EQ(g.StickyPaddle, 0);
    EXPECT_EQ(g.PaddleExplosion, 0);
    EXPECT_EQ(g.Gun, 0);
    EXPECT_EQ(g.ExitDoor, 0);
    EXPECT_EQ(g.CatchCombo, 0);
    EXPECT_EQ(g.CapsuleKind, 0);

    // Kept: the paddle's place, the banner, the stall count, bricks, hazards, debris,
    // shots and the rest of the power-ball time.
    EXPECT_EQ(g.PaddleX, 50);
    EXPECT_EQ(g.LevelIntroTimer, 33);
    EXPECT_EQ(g.StallCounter, 777);
    EXPECT_EQ(BricksLeft, 17);
    EXPECT_EQ(g.HazardCount, 2);
    EXPECT_EQ(g.HazardTimer, 9);
    EXPECT_EQ(g.Hazards[0].X, 30);
    EXPECT_EQ(g.DebrisCount, 4);
    EXPECT_EQ(g.ShotCount, 5);
    EXPECT_EQ(g.PowerBallTimer, 300);
    EXPECT_EQ(g.PaddleDip, 20);
    EXPECT_EQ(FieldOffsetX, 20);
    EXPECT_EQ(g.Score, 4321);
}

TEST_F(PlaySetupTest, LosingTheLastLifeStartsTheCountdownWithTheBallWaiting) {
    FillWithSentinels();
    // One life left, so this loss brings Lives to 0 and must start the countdown of 80 that the
    // previous test saw stay at 0.
    GameState.Lives = 1;
    LoseLife();
    EXPECT_EQ(GameState.Lives, 0);
    EXPECT_EQ(GameState.GameOverTimer, 80);
    EXPECT_EQ(GameState.LaunchTimer, 50);
}

// The demo's time-out sets Lives to 0 in a frame whose exploding paddle then costs a life:
// Lives stays at 0 and the game ends without a second countdown.
TEST_F(PlaySetupTest, ALifeLostAfterTheDemosTimeOutLeavesLivesAtZero) {
    // Set-up comes first because it starts the banner and launch timers at 80; they are zeroed
    // below so that the frame is ordinary play.
    SetUpLevel();
    GameState.DemoMode = 1;
    // With two lives the paddle's explosion alone would leave one, so a 0 afterwards shows that
    // the time-out acted too.
    GameState.Lives = 2;
    GameState.LevelIntroTimer = 0;
    GameState.LaunchTimer = 0;
    GameState.PaddleExplosion = 24; // the step at which the life is lost
    FrameCounter = DemoLastFrame + 1;
    RunPlayFrame();
    EXPECT_EQ(GameState.Lives, 0);
    EXPECT_EQ(GameState.GameOverTimer, 0);
}

TEST_F(PlaySetupTest, CheatScreenStepsThroughTheLevelsWithinTheTable) {
    struct Case {
        int From;
        SDLKey Key;
        int Shown;
    };
    // The first two cases press against the ends of the table: Left on level 0 and Right on level
    // 24 stay put and do not wrap round.
    for (Case c : {Case{0, SDLK_LEFT, 0}, Case{24, SDLK_RIGHT, 24}, Case{15, SDLK_RIGHT, 16},
                   Case{15, SDLK_LEFT, 14}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.From << " key " << c.Key);
        ScriptReset();
        LevelIndex = c.From;
        GameState.WarpCheat = 1;
        // The press moves one level and the release must move none. Each of the two takes a pass
        // with a preview, then Escape ends the third pass without one.
        QueueNow(ScriptKeyEvent(c.Key));
        QueueNow(ScriptKeyEvent(c.Key, SDL_KEYUP));
        QueueNow(ScriptKeyEvent(SDLK_ESCAPE));
        SetUpLevel();
        EXPECT_EQ(LevelIndex, c.Shown);
        // The cheat is used up by the screen, so the next level's set-up does not open it again.
        EXPECT_EQ(GameState.WarpCheat, 0);
        // One previewed frame per pass before the one that took Escape.
        EXPECT_EQ(Script.Frame, 2);
        // Loading the shown level afresh must give the same count; a count added up over the
        // previews, or kept from the level first shown, would differ.
        int32_t left = BricksLeft;
        LoadLevelBricks(c.Shown);
        EXPECT_EQ(left, BricksLeft);
    }
}

TEST_F(PlaySetupTest, PendingLeftOrRightChangesTheLevelWithoutTheCheat) {
    for (SDLKey key : {SDLK_LEFT, SDLK_RIGHT}) {
        ScriptReset();
        // Level 4 has neighbours on both sides, so either key moves exactly one level, to 3 or 5,
        // and no preview frame is shown.
        LevelIndex = 4;
        QueueNow(ScriptKeyEvent(key));
        SetUpLevel();
        EXPECT_EQ(LevelIndex, key == SDLK_LEFT ? 3 : 5);
        EXPECT_EQ(Script.Frame, 0);
    }
}

TEST_F(PlaySetupTest, CheatGameOpensOnLevel15AndTheNextLevelFollowsTheChosenOne) {
    GameState.WarpCheat = 1;
    StartGame();
    // StartGame has put the game on level 15, so one step to the right chooses 16.
    QueueNow(ScriptKeyEvent(SDLK_RIGHT));
    QueueNow(ScriptKeyEvent(SDLK_ESCAPE));
    SetUpLevel();
    EXPECT_EQ(LevelIndex, 16);

    BricksLeft = 0;
    // Moves LevelIndex on from the chosen 16, so the following set-up builds 17.
    CompleteLevel();
    SetUpLevel();
    EXPECT_EQ(LevelIndex, 17);
    EXPECT_EQ(Script.Frame, 1); // the second set-up shows no preview
}

TEST_F(PlaySetupTest, ClearingTheLastLevelRestartsTheFirstFaster) {
    LevelIndex = 24;
    BricksLeft = 0;
    // The key comes after the drain that follows the presentation.
    ScriptQueueKey(Script.Ticks + 30, SDLK_x);
    // Returns only once the queued key has ended the wait, after one frame shown. The index then
    // wraps from 24 to 0 and the lap count goes up.
    CompleteLevel();
    EXPECT_EQ(Script.Frame, 1);
    EXPECT_TRUE(Script.Events.empty());
    EXPECT_EQ(LevelIndex, 0);
    EXPECT_EQ(GameState.LapCount, 1);

    SetUpLevel();
    // Level 0 in the second lap: 0 * 0.05 + 1.5 + 1 * 1.2.
    EXPECT_EQ(GameState.BallSpeed, 2.7f);

    // A lost life in the second lap: 1.25 a lap.
    LevelIndex = 3;
    LoseLife();
    EXPECT_EQ(GameState.BallSpeed, 2.9f); // 3 * 0.05 + 2.75

    // An ordinary level just leads to the next.
    ScriptReset();
    LevelIndex = 10;
    CompleteLevel();
    EXPECT_EQ(LevelIndex, 11);
    EXPECT_EQ(GameState.LapCount, 1);
    EXPECT_EQ(Script.Frame, 0);
}

TEST_F(PlaySetupTest, AWindowClosedOnTheCongratulationsScreenEndsTheProgram) {
    // The quit event can arrive at two points: already queued when the drain empties the queue, or
    // 30 ticks later during the wait. Neither place may swallow it.
    for (bool pendingAtOnce : {true, false}) {
        SCOPED_TRACE(pendingAtOnce ? "before the drain" : "in the wait for a key");
        ScriptReset();
        LevelIndex = 24;
        BricksLeft = 0;
        if (pendingAtOnce) {
            QueueNow(ScriptQuitEvent());
        } else {
            ScriptQueueQuit(Script.Ticks + 30);
        }
        // No exit gives -1, so a CompleteLevel that simply returned would fail the check for 0.
        int status = -1;
        try {
            CompleteLevel();
        } catch (const ProgramExit& exit) {
            status = exit.Status;
        }
        EXPECT_EQ(status, 0);
        EXPECT_EQ(GameState.LapCount, 0); // no next lap was started
    }
}

} // namespace
