// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/play_loop.h"

#include "game/ball.h"
#include "game/bricks.h"
#include "game/capsule.h"
#include "game/debris.h"
#include "game/exit_door.h"
#include "game/game_start.h"
#include "game/game_state.h"
#include "game/hazards.h"
#include "game/level_setup.h"
#include "game/lives.h"
#include "game/paddle.h"
#include "game/play_frame.h"
#include "game/program_steps.h"
#include "game/scroll.h"
#include "gfx/text.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "render/background.h"
#include "render/brick_field.h"
#include "render/exit_door.h"
#include "render/moving_objects.h"
#include "render/object_shadows.h"
#include "render/paddle_drawing.h"
#include "render/status_display.h"
#include "render/wall_pieces.h"
#include "shell/end_of_game.h"
#include "shell/game_recording.h"
#include "shell/level_choice.h"
#include "shell/pace_frame.h"
#include "shell/pauses.h"
#include "shell/program_exit.h"

void RunPlayFrame() {
    // Input and moves: the mouse, the paddle, the launch wait, the player's event, the
    // balls, shots, capsule, hazards and debris, with the pauses in their places.
    PlayAction action = BeginPlayFrame();
    if (action == PlayEndProgram) {
        EndProgramFromPlay();
    }
    if (action == PlayEscapeEndProgram) {
        EndProgramAfterEscape();
    }
    if (action != PlayCountdown) {
        if (action == PlayFocusPause) {
            RunFocusPause();
        }
        action = TakePlayerEvent();
        if (action == PlayEndProgram) {
            EndProgramFromPlay();
        }
        if (action == PlayPause) {
            RunKeyPause();
        }
        RunPlayFrameSteps();
    }
    EndPlayFrameLogic();
    // The drawing, with the counters it advances at their places, then pacing and
    // presenting.
    PlatformFrameStep(StepDraw);
    DrawPlayFrame();
    NoteGameCheckpoint();
}

// The drawing reads the game's state only; the game's counters that advance at fixed
// places of the sequence are its own steps, called at those places.
void DrawPlayFrameContents() {
    ScrollBackground();
    DrawBackground();
    DrawCapsuleShadow();
    SettlePaddleDip();
    const int py = PaddleDrawnY();
    if (BallsShown()) {
        DrawBallAndPaddleShadows(py);
    }
    DrawHazardShadows();
    DrawDebrisShadows();
    DrawWallPiecesUnderObjects();
    DrawBrickField();
    AdvanceBrickCountdowns();
    AdvanceFrameCounter();
    SpeedUpBalls();
    DrawCapsule();
    DrawHazards();
    DrawShots();
    DrawHazardExplosions();
    AdvanceHazardExplosions();
    DrawDebrisAndMarkers();
    AdvanceScoreMarkers();
    if (BallsShown()) {
        DrawBalls();
    }
    DrawRightWallOverObjects();
    DrawExitDoor(AdvanceExitDoor());
    LimitExplodingPaddle();
    if (PaddleInPlay()) {
        DrawPaddle(py);
    }
    AdvancePaddleCounters();
    RunPowerBallTime();
    AwardExtraLife();
    DrawStatus();
    ClearFigureChanges();
}

void RefreshBackground() {
    ScrollBackground();
    DrawBackground();
    PlatformFlip();
    ScrollBackground();
    DrawBackground();
}

void EndPlayFrame() {
    PaceFrame();
    if (FullRedraw == 0) {
        return;
    }
    RefreshBackground();
    for (int i = 0; i < 2; i++) {
        DrawRightWallWhole();
        PaceFrame();
    }
    TintForLevel();
    ClearFullRedraw();
}

void DrawPlayFrame() {
    DrawPlayFrameContents();
    EndPlayFrame();
}

static bool GameGoesOn() {
    // With Lives at 0, frames go on until GameOverTimer has run down too.
    return (GameState.Lives > 0 || GameState.GameOverTimer > 0) && GameState.QuitRequested == 0;
}

void RunLevelFrames() {
    while (BricksLeft > 0 && GameGoesOn()) {
        RunPlayFrame();
    }
}

void CompleteLevel() {
    if (StepToNextLevel()) {
        DrawText("  CONGRATULATIONS!  ", 36, 80);
        DrawText("ALL LEVELS COMPLETED", 36, 120);
        DrawText("RESTARTING FASTER...", 36, 140);
        PresentFrame();
        // Guard: a window closed on this screen would be swallowed and the game go on; it
        // ends the program as in play, keeping a qualifying score.
        if (DrainEvents() || WaitForKey(AnyKey)) {
            EndProgramFromPlay();
        }
        StartNextLap();
    }
}

void RunGame() {
    if (!GameState.DemoMode) {
        BeginGameRecording();
    }
    StartGame();
    DrawPanelFigures();
    PlatformShowCursor(0);
    while (GameGoesOn()) {
        SetUpLevel();
        RunLevelFrames();
        if (BricksLeft == 0) {
            CompleteLevel();
        }
    }
    EndGameRecording();
}
