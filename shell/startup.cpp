// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/startup.h"

#include <cstdio>
#include <cstdlib>

#include "audio/sound.h"
#include "game/game_state.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"
#include "gfx/text.h"
#include "gfx/tint.h"
#include "gfx/window_icon.h"
#include "levels/level_data.h"
#include "platform/game_random.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "render/status_display.h"
#include "render/wall_pieces.h"
#include "store/replay_files.h"
#include "store/settings.h"

static int Fail(const char* format, const char* detail) {
    std::printf(format, detail);
    std::fflush(stdout);
    return 1;
}

// Frame art lies in the sheet where it lies on the screen.

void DrawFrameArt() {
    // Each pass paints one buffer and flips to the other, so a later flip does not bring up a
    // buffer without walls.
    for (int buffer = 0; buffer < 2; buffer++) {
        DrawFrameArtPiece(LeftWall);
        DrawFrameArtPiece(RightWallAndPanel);
        DrawPanelFigures();
        PlatformFlip();
    }
}

int StartUp() {
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) < 0) {
        return Fail("Unable to init SDL: %s\n", SDL_GetError());
    }
    static bool exitHandlerSet = false;
    if (!exitHandlerSet) {
        std::atexit(SDL_Quit);
        exitHandlerSet = true;
    }
    PlatformCatchQuitSignals();
    ResetProgramState();
    if (LoadSettings() != 0) {
        SetDefaultHighScores();
    }
    ScanReplaySlots();
    // The sheet is loaded after the audio, but SDL 1.2 takes the window's icon only before
    // the first video mode: the icon is read from the sheet's file now.
    SetWindowIconFromSheetFile(SpriteSheetFileName);
    if (!OpenScreen(GameSettings.HiRes, GameSettings.FullScreen)) {
        return Fail("Unable to set videoscreen: %s\n", SDL_GetError());
    }
    if (OpenMixer() != 0) {
        return Fail("Unable to open audio\n%s", "");
    }
    LoadSounds();
    if (GameSettings.Music) {
        StartMusic();
    }
    SpriteSheet = LoadSpriteSheet(SpriteSheetFileName);
    if (!SpriteSheet) {
        return Fail("Unable to load gfxdata file: %s\n", SDL_GetError());
    }
    TintSheet(LevelTable[0].TintR, LevelTable[0].TintG, LevelTable[0].TintB);
    DrawFrameArt();
    DrainEvents();
    SeedGameRandom(1999);
    return 0;
}
