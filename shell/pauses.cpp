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

// A quit request (window closed, SIGTERM, SIGHUP, SIGINT) ends a pause and the program,
// with the settings saved, as it does during play.
// Guard: a pause that drops quit requests leaves a game that must be killed.
static void EndProgramOnQuit(int quitSeen) {
    if (quitSeen) {
        EndProgramFromPlay();
    }
}

void RunFocusPause() {
    TraceStep(StepFocusPause);
    ShowPaused();
    PlatformShowCursor(1);
    PaceFrame();
    PauseMusic();
    EndProgramOnQuit(DrainEvents());
    while (!(PlatformGetAppState() & FocusMouse)) {
        InputEvent event;
        EndProgramOnQuit(PlatformPollEvent(&event) && event.Type == InputQuit);
        PaceFrame();
    }
    Resume();
    PlatformShowCursor(0);
}

// Waits for a P, sleeping a little per pass, as WaitForKey does.
static void WaitForPOrQuit() {
    InputEvent event;
    for (;;) {
        bool seen = false;
        while (PlatformPollEvent(&event)) {
            EndProgramOnQuit(event.Type == InputQuit);
            seen = seen || (event.Type == InputKeyDown && event.Key == KeyP);
        }
        if (seen) {
            return;
        }
        PlatformDelay(1);
    }
}

void RunKeyPause() {
    TraceStep(StepKeyPause);
    ShowPaused();
    PaceFrame();
    PauseMusic();
    EndProgramOnQuit(DrainEvents());
    WaitForPOrQuit();
    Resume();
}
