#include "platform/input.h"

#include "platform/platform.h"

int MouseX = 0;
int MouseY = 0;
int MouseButtons = 0;

void ReadMouse() {
    MouseButtons = PlatformGetMouseState(&MouseX, &MouseY) & 1;
}

int WaitForKey(int key) {
    SDL_Event event;
    for (;;) {
        bool seen = false;
        while (PlatformPollEvent(&event)) {
            if (event.type == SDL_KEYDOWN && (key == 0 || event.key.keysym.sym == key)) {
                seen = true;
            } else if (event.type == SDL_QUIT) {
                return 1;
            }
        }
        if (seen) {
            return 0;
        }
        // A short sleep per pass keeps the wait instant without spinning a core.
        PlatformDelay(1);
    }
}

int DrainEvents() {
    SDL_Event event;
    while (PlatformPollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            return 1;
        }
        if (event.type == SDL_KEYUP) {
            PlatformPollEvent(&event);
            return 0;
        }
    }
    return 0;
}
