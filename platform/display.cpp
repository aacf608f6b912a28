// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "platform/display.h"

#include <cstdlib>

#include "platform/display_fit.h"

DisplayRecord Display;

namespace {

// The desktop's size, read before the first video mode is set (SDL reports the current
// mode's size from then on).
void ReadDesktop() {
    if (Display.DesktopRead) {
        return;
    }
    Display.DesktopRead = true;
    if (const SDL_VideoInfo* info = SDL_GetVideoInfo()) {
        Display.DesktopW = info->current_w > 0 ? info->current_w : 0;
        Display.DesktopH = info->current_h > 0 ? info->current_h : 0;
    }
}

// The window's factor: the player's QUENVARIX_SCALE, else the desktop's.
int ChosenWindowFactor(int pictureW, int pictureH) {
    int asked = ParseScale(std::getenv("QUENVARIX_SCALE"));
    return asked != 0 ? asked
                      : WindowFactor(Display.DesktopW, Display.DesktopH, pictureW, pictureH);
}

// Takes every key but the modifiers as released. SDL 1.2 throws away the X events queued
// while it switches into, out of or within full screen, a key's release among them; a key
// it still took as held would have its next press dropped (W pressed again to switch
// back). SDL does the same when it first maps its window.
void ReleaseKeys() {
    int count = 0;
    Uint8* keys = SDL_GetKeyState(&count);
    for (int key = 0; keys && key < count; ++key) {
        if (key < SDLK_NUMLOCK || key > SDLK_COMPOSE) {
            keys[key] = SDL_RELEASED;
        }
    }
}

// Sets the video mode for the current picture; null when SDL could not.
SDL_Surface* SetMode(bool fullScreen) {
    const int w = Display.Picture->w;
    const int h = Display.Picture->h;
    int displayW = w * ChosenWindowFactor(w, h);
    int displayH = h * (displayW / w);
    Uint32 flags = DisplayFlags;
    if (fullScreen) {
        // Full screen at the desktop's own size is no change of the display's mode.
        const bool known = Display.DesktopW >= w && Display.DesktopH >= h;
        displayW = known ? Display.DesktopW : w;
        displayH = known ? Display.DesktopH : h;
        flags |= SDL_FULLSCREEN;
    }
    SDL_Surface* surface = SDL_SetVideoMode(displayW, displayH, 16, flags);
    PresentFormat format;
    if (surface && !PreparePresentFormat(format, surface->format)) {
        // A palettized display: SDL's own 16-bit surface, converted by SDL at every flip.
        surface = SDL_SetVideoMode(displayW, displayH, 16, flags & ~SDL_ANYFORMAT);
        if (surface && !PreparePresentFormat(format, surface->format)) {
            SDL_SetError("the display's pixel format cannot be served");
            surface = nullptr;
        }
    }
    Display.Surface = surface;
    if (!surface) {
        return nullptr;
    }
    ReleaseKeys();
    Display.Format = format;
    Display.FullScreen = fullScreen;
    // SDL may give another size than asked: the picture is placed on what it gave.
    const int factor = fullScreen ? FullScreenFactor(surface->w, surface->h, w, h) : displayW / w;
    Display.Placement.Factor = factor;
    Display.Placement.X = (surface->w - w * factor) / 2;
    Display.Placement.Y = (surface->h - h * factor) / 2;
    // Guard: a display smaller than the enlarged picture would be written past its end.
    if (Display.Placement.X < 0 || Display.Placement.Y < 0) {
        Display.Placement = {1, 0, 0};
        if (surface->w < w || surface->h < h) {
            SDL_SetError("the display is smaller than the picture");
            Display.Surface = nullptr;
            return nullptr;
        }
    }
    // Both buffers of a double-buffered display get the black border, where there is one.
    const bool border =
        w * Display.Placement.Factor < surface->w || h * Display.Placement.Factor < surface->h;
    Display.BorderClears = border ? 2 : 0;
    return surface;
}

} // namespace

SDL_Surface* OpenDisplay(int pictureW, int pictureH, bool fullScreen) {
    ReadDesktop();
    if (!Display.Picture || Display.Picture->w != pictureW || Display.Picture->h != pictureH) {
        SDL_FreeSurface(Display.Picture);
        Display.Picture = SDL_CreateRGBSurface(SDL_SWSURFACE, pictureW, pictureH, 16, PictureRmask,
                                               PictureGmask, PictureBmask, 0);
        if (!Display.Picture) {
            return nullptr;
        }
    } else {
        SDL_FillRect(Display.Picture, nullptr, 0);
    }
    return SetMode(fullScreen) ? Display.Picture : nullptr;
}

int SetDisplayFullScreen(bool fullScreen) {
    if (!Display.Picture) {
        return -1;
    }
    const bool previous = Display.FullScreen;
    if (SetMode(fullScreen)) {
        return 0;
    }
    return SetMode(previous) ? 1 : -1;
}

int PutPictureOnDisplay() {
    SDL_Surface* surface = Display.Surface;
    // Guard: after SDL_Quit or a failed mode the surface kept here is no longer SDL's.
    if (!surface || !Display.Picture || surface != SDL_GetVideoSurface()) {
        return 0;
    }
    if (Display.BorderClears > 0) {
        Display.BorderClears--;
        SDL_FillRect(surface, nullptr, 0);
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) < 0) {
        return -1;
    }
    PresentPicture(Display.Format, Display.Picture, surface, Display.Placement);
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    return 1;
}

void DisplayToPicture(int* x, int* y) {
    if (!Display.Picture) {
        return;
    }
    const PresentPlacement& p = Display.Placement;
    *x = PictureFromDisplay(*x, p.X, p.Factor, Display.Picture->w);
    *y = PictureFromDisplay(*y, p.Y, p.Factor, Display.Picture->h);
}

void PictureToDisplay(int* x, int* y) {
    const PresentPlacement& p = Display.Placement;
    *x = DisplayFromPicture(*x, p.X, p.Factor);
    *y = DisplayFromPicture(*y, p.Y, p.Factor);
}
