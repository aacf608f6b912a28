// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/play_loop.h"

#include "game/game_start.h"
#include "game/game_state.h"
#include "game/play_frame.h"
#include "gfx/text.h"
#include "levels/level_data.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "render/pace_frame.h"
#include "render/play_frame_drawing.h"
#include "render/status_display.h"
#include "shell/end_of_game.h"
#include "shell/game_recording.h"
#include "shell/level_choice.h"
#include "shell/pauses.h"
#include "shell/program_exit.h"

void RunPlayFrame() {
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
    PlatformFrameStep(StepDraw);
    DrawPlayFrame();
    NoteGameCheckpoint();
}

static bool GameGoesOn() {
    return (GameState.Lives > 0 || GameState.GameOverTimer > 0) && GameState.QuitRequested == 0;
}

void RunLevelFrames() {
    while (BricksLeft > 0 && GameGoesOn()) {
        RunPlayFrame();
    }
}

void CompleteLevel() {
    LevelIndex++;
    if (LevelIndex == LevelCount) {
        DrawText("  CONGRATULATIONS!  ", 36, 80);
        DrawText("ALL LEVELS COMPLETED", 36, 120);
        DrawText("RESTARTING FASTER...", 36, 140);
        PresentFrame();
        DrainEvents();
        WaitForKey(AnyKey);
        LevelIndex = 0;
        GameState.LapCount++;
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
