#include "gfx/screen.h"

#include "store/settings.h"

SDL_Surface* Screen = nullptr;

bool IsHiRes() {
    return GameSettings.HiRes != 0;
}

SDL_Surface* OpenScreen() {
    int scale = IsHiRes() ? 2 : 1;
    SDL_WM_SetCaption("Quenvarix", "Quenvarix");
    Screen = SDL_SetVideoMode(LogicalWidth * scale, LogicalHeight * scale, 16, ScreenFlags);
    if (Screen && GameSettings.FullScreen) {
        SDL_WM_ToggleFullScreen(Screen);
    }
    return Screen;
}
