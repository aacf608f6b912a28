/*
 * Reads the mouse into shared globals and works through queued events. ReadMouse has to run before
 * MouseInRect, which tests the stored position.
 */
#include "shell/input.h"

#include "gfx/screen.h"
#include "shell/platform.h"

int MouseX = 0;
int MouseY = 0;
int MouseButtons = 0;

void ReadMouse() {
    MouseButtons = PlatformGetMouseState(&MouseX, &MouseY) & 1;
}

bool MouseInRect(int x, int y, int w, int h) {
    // Callers pass low-resolution units. In high resolution x 20 with width 10 becomes 40 to 60,
    // and the edges themselves do not count as inside.
    if (IsHiRes()) {
        x *= 2;
        y *= 2;
        w *= 2;
        h *= 2;
    }
    return x < MouseX && MouseX < x + w && y < MouseY && MouseY < y + h;
}

// Key 0 accepts any key and lets a quit return 1; otherwise only the given key ends the wait.
int WaitForKey(int key) {
    SDL_Event event;
    for (;;) {
        bool seen = false;
        while (PlatformPollEvent(&event)) {
            if (event.type == SDL_KEYDOWN && (key == 0 || event.key.keysym.sym == key)) {
                seen = true;
            } else if (key == 0 && event.type == SDL_QUIT) {
                return 1;
            }
        }
        if (seen) {
            return 0;
        }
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
