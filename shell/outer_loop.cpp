#include "shell/outer_loop.h"

#include "game/scroll.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sprite_sheet.h"
#include "platform/pacer.h"
#include "platform/platform.h"
#include "render/background.h"
#include "shell/quit.h"

// Until the title screen exists: the frame with the background drifting one pixel right
// and down per frame.
static void EnterIdleScreen() {
    ScrollX = ScrollY = 0;
    ScrollStepX = ScrollStepY = 1;
    for (int buffer = 0; buffer < 2; buffer++) {
        BlitScaled(SpriteSheet, 224, 0, 16, 240, 224, 0);
        BlitScaled(SpriteSheet, 16, 0, 224, 16, 16, 0);
        SDL_Flip(Screen);
    }
}

int RunOuterLoop() {
    EnterIdleScreen();
    for (;;) {
        SDL_Event event;
        if (PlatformPollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                return 0;
            }
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) {
                SaveSettingsOnQuit();
                return 0;
            }
        }
        DrawBackground();
        PaceFrame();
    }
}
