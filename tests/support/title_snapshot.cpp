// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Makes the reference picture of the title screen for the Xvfb test: the game's own
// start-up and front end on SDL's dummy driver, through the scripted platform, in the
// current directory; the mouse rests on the left wall. Writes the screen as a BMP after
// 30 frames, or after the number of frames given (450 shows the table, 650 the credits).
#include "gfx/screen.h"
#include "harness/script.h"
#include "shell/front_end.h"
#include "shell/reset_all.h"
#include "shell/startup.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: title_snapshot OUTPUT.bmp [FRAMES]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ResetAllState();
    ScriptReset();
    Script.MouseX = 10;
    Script.MouseY = 10;
    if (StartUp() != 0) {
        return 1;
    }
    EnterTitle();
    int frames = argc == 3 ? std::atoi(argv[2]) : 30;
    for (int frame = 0; frame < frames; frame++) {
        RunFrontEndFrame();
    }
    return SDL_SaveBMP(Screen, argv[1]) == 0 ? 0 : 1;
}
