#include "shell/outer_loop.h"

#include "shell/pacer.h"
#include "shell/platform.h"
#include "shell/quit.h"

int RunOuterLoop() {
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
        PaceFrame();
    }
}
