#include "gfx/screen.h"

#include "gfx/sheet_copies.h"

SDL_Surface* Screen = nullptr;
int ScreenHiRes = 0;

SDL_Surface* OpenScreen(int hiRes, int fullScreen) {
    ScreenHiRes = hiRes != 0;
    int scale = ScreenHiRes ? 2 : 1;
    SDL_WM_SetCaption("Quenvarix", "Quenvarix");
    Screen = SDL_SetVideoMode(LogicalWidth * scale, LogicalHeight * scale, 16, ScreenFlags);
    if (Screen && fullScreen) {
        SDL_WM_ToggleFullScreen(Screen);
    }
    // The sheet's screen-format copy must follow the new screen's pixel format.
    RefreshSheetCopiesForScreen();
    return Screen;
}
