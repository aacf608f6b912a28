// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "platform/input.h"

#include "platform/platform.h"

int writable::MouseX = 0;
int writable::MouseY = 0;
int writable::MouseButtons = 0;

void ReadMouse() {
    MouseButtons = PlatformGetMouseState(&MouseX, &MouseY) & 1;
}

int WaitForKey(InputKey key) {
    InputEvent event;
    for (;;) {
        bool seen = false;
        while (PlatformPollEvent(&event)) {
            if (event.Type == InputKeyDown && (key == AnyKey || event.Key == key)) {
                // The queue is still emptied after the match, so a quit queued behind the key
                // press wins and returns 1.
                seen = true;
            } else if (event.Type == InputQuit) {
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
    InputEvent event;
    while (PlatformPollEvent(&event)) {
        if (event.Type == InputQuit) {
            return 1;
        }
        if (event.Type == InputKeyUp) {
            PlatformPollEvent(&event);
            return 0;
        }
    }
    return 0;
}
