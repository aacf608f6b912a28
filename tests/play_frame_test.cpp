// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The fixed order of a play frame's steps, what runs during the game-over countdown, and
// where the two pauses fall in the frame.
#include "game/debris.h"
#include "game/field_motion.h"
#include "game/game_state.h"
#include "game/lives.h"
#include "platform/pacer.h"
#include "shell/level_choice.h"
#include "shell/play_loop.h"
#include "shell/program_exit.h"
#include "tests/play_fixture.h"

#include <unistd.h>

namespace {

class PlayFrameTest : public PlayTest {
  protected:
    // A player's frame on the last level with every conditional step due: the banner
    // over, the ball waiting, the left button held, a hazard and a debris piece about.
    void SetUpBusyFrame() {
        LevelIndex = 24;
        SetUpLevel();
        GameState.Lives = 3;
        GameState.LevelIntroTimer = 0;
        GameState.HazardCount = 1;
        GameState.Hazards[0] = {.X = 100, .Y = 60, .DX = 1, .DY = 1, .Step = 0, .ExplodeTimer = 0};
        GameState.DebrisCount = 1;
        GameState.Debris[0] = BrickDebris(100, 100.0f, 1.0f, 1);
        Script.MouseX = 120;
        Script.MouseButtons = 1;
    }
};

using Steps = std::vector<FrameStep>;

TEST_F(PlayFrameTest, PlayersFrameRunsItsStepsInOrder) {
    SetUpBusyFrame();
    RunPlayFrame();
    EXPECT_EQ(StepsOfLastFrame(),
              (Steps{StepReadMouse, StepPreClamp, StepLaunchWait, StepPlayerPaddle, StepLeftButton,
                     StepPlayerEvent, StepWallClamp, StepFieldMotion, StepBalls, StepShots,
                     StepCapsule, StepPaddleHazards, StepCatchDebris, StepHazardGate,
                     StepMoveHazards, StepMoveDebris, StepDraw}));
    EXPECT_EQ(FieldOffsetX, 1);
}

TEST_F(PlayFrameTest, ConditionalStepsRunOnlyWhenDue) {
    // Banner running, no button, no hazards or debris, an exploding paddle, level 3.
    LevelIndex = 3;
    SetUpLevel();
    GameState.Lives = 3;
    GameState.PaddleExplosion = 5;
    RunPlayFrame();
    EXPECT_EQ(
        StepsOfLastFrame(),
        (Steps{StepReadMouse, StepIntroCountdown, StepLaunchWait, StepPlayerPaddle, StepPlayerEvent,
               StepWallClamp, StepBalls, StepShots, StepCapsule, StepHazardGate, StepDraw}));
    EXPECT_EQ(GameState.LevelIntroTimer, 79);
    EXPECT_EQ(GameState.LaunchTimer, 79);

    // An exploding paddle neither meets hazards nor catches debris, but they still move.
    GameState.HazardCount = 1;
    GameState.DebrisCount = 1;
    GameState.Debris[0] = BrickDebris(100, 100.0f, 1.0f, 1);
    RunPlayFrame();
    EXPECT_EQ(StepsOfLastFrame(),
              (Steps{StepReadMouse, StepIntroCountdown, StepLaunchWait, StepPlayerPaddle,
                     StepPlayerEvent, StepWallClamp, StepBalls, StepShots, StepCapsule,
                     StepHazardGate, StepMoveHazards, StepMoveDebris, StepDraw}));
}

TEST_F(PlayFrameTest, DemoFrameTakesNoPlayerStepsAndNoPlayerEvent) {
    SetUpBusyFrame();
    GameState.DemoMode = 1;
    RunPlayFrame();
    EXPECT_EQ(StepsOfLastFrame(),
              (Steps{StepReadMouse, StepLaunchWait, StepDemo, StepWallClamp, StepFieldMotion,
                     StepBalls, StepShots, StepCapsule, StepPaddleHazards, StepCatchDebris,
                     StepHazardGate, StepMoveHazards, StepMoveDebris, StepDraw}));
}

TEST_F(PlayFrameTest, GameOverCountdownMovesOnlyTheDebris) {
    SetUpBusyFrame();
    GameState.Lives = 0;
    GameState.GameOverTimer = 80;
    GameState.LaunchTimer = 50;
    RunPlayFrame();
    EXPECT_EQ(StepsOfLastFrame(), (Steps{StepReadMouse, StepPreClamp, StepLaunchWait,
                                         StepGameOverCountdown, StepMoveDebris, StepDraw}));
    EXPECT_EQ(GameState.GameOverTimer, 79);
    EXPECT_EQ(GameState.LaunchTimer, 49);
    EXPECT_EQ(FieldOffsetX, 0);

    // Once the launch wait is spent no event is taken at all.
    GameState.LaunchTimer = 0;
    GameState.DebrisCount = 0;
    QueueNow(ScriptKeyEvent(SDLK_ESCAPE));
    RunPlayFrame();
    EXPECT_EQ(StepsOfLastFrame(),
              (Steps{StepReadMouse, StepPreClamp, StepGameOverCountdown, StepDraw}));
    EXPECT_EQ(Script.Events.size(), 1u);
    EXPECT_EQ(GameState.QuitRequested, 0);
}

TEST_F(PlayFrameTest, CountdownRunsEightyFramesThenTheGameEnds) {
    SetUpLevel();
    GameState.Lives = 1;
    LoseLife();
    RunLevelFrames();
    EXPECT_EQ(FrameTrace.Frames, 80);
    EXPECT_EQ(GameState.Lives, 0);
    EXPECT_EQ(GameState.GameOverTimer, 0);
}

TEST_F(PlayFrameTest, PausesFallInTheirPlacesAndTheNextFrameRunsAtNormalSpeed) {
    SetUpBusyFrame();
    GameState.LaunchTimer = 0; // the launch wait would take the P
    Script.MouseButtons = 0;

    // P, then P again half a second later.
    QueueNow(ScriptKeyEvent(SDLK_p));
    ScriptQueueKey(Script.Ticks + 500, SDLK_p);
    RunPlayFrame();
    EXPECT_EQ(Around(StepKeyPause), (Steps{StepPlayerEvent, StepKeyPause, StepWallClamp}));
    EXPECT_GE(Script.Ticks, 500u);
    EXPECT_EQ(SpeedFactor, 1.0f);

    // The pointer leaves the window and comes back three frames later.
    Script.AppState = SDL_APPINPUTFOCUS | SDL_APPACTIVE;
    ScriptFocusAtFrame(Script.Frame + 3, SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE);
    const int before = Script.Frame;
    RunPlayFrame();
    EXPECT_EQ(Around(StepFocusPause), (Steps{StepPlayerPaddle, StepFocusPause, StepPlayerEvent}));
    EXPECT_GE(Script.Frame, before + 4);
    EXPECT_EQ(SpeedFactor, 1.0f);
    EXPECT_EQ(Script.CursorShown, 0);

    // Music paused and resumed around each pause.
    std::vector<std::string_view> music;
    for (const AudioCall& call : Script.Audio) {
        if (call.Call == "PauseMusic" || call.Call == "ResumeMusic") {
            music.push_back(call.Call);
        }
    }
    EXPECT_EQ(music, (std::vector<std::string_view>{"PauseMusic", "ResumeMusic", "PauseMusic",
                                                    "ResumeMusic"}));
}

// A quit request (a closed window, or SIGTERM, SIGHUP or SIGINT turned into one) ends
// either pause and the program, with the options saved; two in a row change nothing.
TEST_F(PlayFrameTest, AQuitRequestInEitherPauseEndsTheProgramSaved) {
    for (bool focusPause : {false, true}) {
        SetUpBusyFrame();
        GameState.LaunchTimer = 0;
        Script.MouseButtons = 0;
        unlink(SettingsFileName);
        GameSettings.AnimBall = 0; // shows that the options were saved
        if (focusPause) {
            Script.AppState = SDL_APPINPUTFOCUS | SDL_APPACTIVE;
        } else {
            QueueNow(ScriptKeyEvent(SDLK_p));
        }
        ScriptQueueQuit(Script.Ticks + 200);
        ScriptQueueQuit(Script.Ticks + 200);
        int status = -1;
        try {
            RunPlayFrame();
        } catch (const ProgramExit& exit) {
            status = exit.Status;
        }
        EXPECT_EQ(status, 0) << focusPause;
        std::string file = ReadBytes(SettingsFileName);
        ASSERT_EQ(file.size(), 92u) << focusPause;
        EXPECT_EQ(file.substr(24, 4), std::string("\0\0\0\0", 4)) << focusPause;
        Script.AppState = SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE;
        Script.Events.clear();
        GameSettings = DefaultSettings;
    }
}

TEST_F(PlayFrameTest, LastLevelsFieldBouncesInsideItsRectangle) {
    struct Point {
        int Frames, X, Y, StepX, StepY;
    };
    // 63 frames out along x, 47 along y; each axis reverses on its own.
    for (Point p : {Point{1, 1, 1, 1, 1}, Point{47, 47, 47, 1, -1}, Point{63, 63, 31, -1, -1},
                    Point{94, 32, 0, -1, 1}, Point{126, 0, 32, 1, 1}}) {
        SCOPED_TRACE(p.Frames);
        FieldOffsetX = FieldOffsetY = 0;
        FieldStepX = FieldStepY = 1;
        for (int i = 0; i < p.Frames; i++) {
            MoveBrickField();
        }
        EXPECT_EQ(FieldOffsetX, p.X);
        EXPECT_EQ(FieldOffsetY, p.Y);
        EXPECT_EQ(FieldStepX, p.StepX);
        EXPECT_EQ(FieldStepY, p.StepY);
    }
}

} // namespace
