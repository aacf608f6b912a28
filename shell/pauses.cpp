// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/pauses.h"

#include "audio/sound.h"
#include "gfx/text.h"
#include "platform/input.h"
#include "platform/pacer.h"
#include "platform/platform.h"
#include "shell/end_of_game.h"
#include "shell/pace_frame.h"
#include "shell/program_exit.h"

static void ShowPaused() {
    DrawText("PAUSED", 96, 114);
}

static void Resume() {
    ResumeMusic();
    RestartFrameSlot();
}

void RunFocusPause() {
    PlatformFrameStep(StepFocusPause);
    ShowPaused();
    PlatformShowCursor(1);
    PaceFrame();
    PauseMusic();
    if (DrainEvents()) {
        EndProgramFromPlay();
    }
    while (!(PlatformGetAppState() & FocusMouse)) {
        InputEvent event;
        // Guard: a close or a quit signal here would be dropped and the program never end.
        if (PlatformPollEvent(&event) && event.Type == InputQuit) {
            EndProgramFromPlay();
        }
        PaceFrame();
    }
    Resume();
    PlatformShowCursor(0);
}

void RunKeyPause() {
    PlatformFrameStep(StepKeyPause);
    ShowPaused();
    PaceFrame();
    PauseMusic();
    // Guard: a close or a quit signal in the pause would be dropped and the program never end.
    if (DrainEvents() || WaitForKey(KeyP)) {
        EndProgramFromPlay();
    }
    Resume();
}
