#include "shell/pauses.h"

#include "audio/sound.h"
#include "game/frame_trace.h"
#include "gfx/text.h"
#include "platform/input.h"
#include "platform/pacer.h"
#include "platform/platform.h"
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
    while (!(PlatformGetAppState() & SDL_APPMOUSEFOCUS)) {
        SDL_Event event;
        if (PlatformPollEvent(&event) && event.type == SDL_QUIT) {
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
    if (DrainEvents() || WaitForKey(SDLK_p)) {
        EndProgramFromPlay();
    }
    Resume();
}
