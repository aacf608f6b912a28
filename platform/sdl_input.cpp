// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "platform/sdl_input.h"

// TranslateAppState passes SDL's focus bits through under a mask, without mapping them, so the
// values must agree or the build stops.
static_assert(SDL_APPMOUSEFOCUS == FocusMouse && SDL_APPINPUTFOCUS == FocusInput &&
              SDL_APPACTIVE == FocusActive);
// TranslateSdlEvent copies the button number as it comes.
static_assert(SDL_BUTTON_LEFT == LeftButton);

static InputKey TranslateKey(SDLKey sym) {
    // SDL numbers its letter keys in alphabetical order, so SDLK_c is 2 past SDLK_a and gives 'C';
    // Shift plays no part.
    if (sym >= SDLK_a && sym <= SDLK_z) {
        return static_cast<InputKey>('A' + (sym - SDLK_a));
    }
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        return static_cast<InputKey>('0' + (sym - SDLK_0));
    }
    switch (sym) {
    case SDLK_SPACE:
        return KeySpace;
    case SDLK_ESCAPE:
        return KeyEscape;
    case SDLK_BACKSPACE:
        return KeyBackspace;
    case SDLK_LEFT:
        return KeyLeft;
    case SDLK_RIGHT:
        return KeyRight;
    default:
        return KeyUnknown;
    }
}

InputEvent TranslateSdlEvent(const SDL_Event& event) {
    InputEvent input;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        input.Type = event.type == SDL_KEYDOWN ? InputKeyDown : InputKeyUp;
        input.Key = TranslateKey(event.key.keysym.sym);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        input.Type = event.type == SDL_MOUSEBUTTONDOWN ? InputButtonDown : InputButtonUp;
        input.Button = event.button.button;
        break;
    case SDL_MOUSEMOTION:
        input.Type = InputMotion;
        break;
    case SDL_ACTIVEEVENT:
        input.Type = InputFocus;
        // The event tells of a change: Focus names the kinds of focus concerned and Gained whether
        // they came or went, so Focus alone is not the current state.
        input.Gained = event.active.gain != 0 ? 1 : 0;
        input.Focus = TranslateAppState(event.active.state);
        break;
    case SDL_QUIT:
        input.Type = InputQuit;
        break;
    default:
        input.Type = InputOther;
        break;
    }
    return input;
}

uint8_t TranslateAppState(Uint8 appState) {
    // Bits outside FullFocus are dropped, for focus events and polled state alike.
    return static_cast<uint8_t>(appState & FullFocus);
}
