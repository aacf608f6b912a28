#include "shell/pauses.h"

#include "audio/sound.h"
#include "game/frame_trace.h"
#include "gfx/text.h"
#include "platform/input.h"
#include "platform/pacer.h"
#include "platform/platform.h"
#include "render/pace_frame.h"
#include "shell/program_exit.h"

static void ShowPaused() {
    DrawText("PAUSED", 96, 114);
}

static void Resume() {
    ResumeMusic();
    LastFrameTick = PlatformGetTicks();
}

void RunFocusPause() {
    TraceStep(StepFocusPause);
    ShowPaused();
    PlatformShowCursor(1);
    PaceFrame();
    PauseMusic();
    if (DrainEvents()) {
        EndProgramFromPlay();
    }
    while (!(PlatformGetAppState() & FocusMouse)) {
        InputEvent event;
        if (PlatformPollEvent(&event) && event.Type == InputQuit) {
            EndProgramFromPlay();
        }
        PaceFrame();
    }
    Resume();
    PlatformShowCursor(0);
}

void RunKeyPause() {
    TraceStep(StepKeyPause);
    ShowPaused();
    PaceFrame();
    PauseMusic();
    if (DrainEvents() || WaitForKey(KeyP)) {
        EndProgramFromPlay();
    }
    Resume();
}
