// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tests/support/busy_frame.h"

#include "game/debris.h"
#include "game/game_state.h"
#include "game/scroll.h"
#include "gfx/screen.h"
#include "gfx/sprite_sheet.h"
#include "gfx/tint.h"
#include "levels/level_data.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <cstdlib>
#include <cstring>

namespace {
// Kept between calls because a call that finds SpriteSheet already set skips the branch that
// assigns it.
const char* SheetKind = "generated sheet";
}

const char* PrepareScreenAndSheet(bool hiRes) {
    // Replaces any driver already in the environment, and comes before OpenTestScreen because SDL
    // reads the variable when its video subsystem starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    OpenTestScreen(hiRes);
    if (!SpriteSheet) {
        SpriteSheet = LoadSpriteSheet("quenvarix.dat");
        SheetKind = "generated sheet";
        if (!SpriteSheet) {
            MakeBlankSheet();
            // MakeBlankSheet leaves every pixel at the colour key, which blits skip, so another
            // index is needed for drawing to copy pixels.
            SDL_FillRect(SpriteSheet, nullptr, 100);
            SheetKind = "synthetic sheet";
        }
    }
    return SheetKind;
}

void ShowLevelField(int level) {
    LevelIndex = level;
    const LevelRecord& record = LevelTable[level];
    TintSheet(record.TintR, record.TintG, record.TintB);
    ScrollStepX = record.ScrollDX;
    ScrollStepY = record.ScrollDY;
    // The size comes from BrickGrid, so Layout must be at least as large with the same
    // arrangement; copying leaves LevelTable intact when the grid changes.
    std::memcpy(BrickGrid, record.Layout, sizeof BrickGrid);
    GameSettings.Scrolling = 1;
    GameSettings.AnimBall = 1;
    StatsDisplay = 1;
}

void FillBusyFrameObjects() {
    GameStateRecord& g = GameState;
    g.Score = 98760;
    g.ScoreChanged = 1;
    g.Lives = 4;
    g.LivesChanged = 1;
    g.BonusLifeGiven = 1;
    g.PaddleX = 90;
    g.PaddleY = PaddleHeightY;
    g.PaddleWidth = g.PaddleTargetWidth = 48;
    g.Gun = 9;
    g.BallSpeed = 2.0f;
    g.BallCount = 3;
    g.Balls[0] = {60.5f, 180.25f, 1.0f, -1.0f, 0, 0};
    g.Balls[1] = {120.0f, 100.0f, -1.0f, 1.0f, 0, 0};
    g.Balls[2] = {218.75f, 20.5f, 0.5f, 1.5f, 0, 0};
    g.CapsuleKind = 5;
    g.CapsuleX = 80;
    g.CapsuleY = 150.5f;
    g.HazardCount = 3;
    g.Hazards[0] = {18, 120, 1, 0, 0, 0};
    g.Hazards[1] = {112, 20, 0, 1, 1, 0};
    g.Hazards[2] = {205, 225, -1, 0, 2, 0};
    g.GateFrame = 8;
    g.ShotCount = 8;
    for (int i = 0; i < g.ShotCount; i++) {
        // The x cycles through 110, 112 and 114 while y climbs by 22 a shot, so the eighth shot (i
        // = 7) stands at 112, 46.
        g.Shots[i] = {110 + 2 * (i % 3), 200 - 22 * i};
    }
    g.DebrisCount = MaxDebris;
    for (int i = 0; i < MaxDebris; i++) {
        // The last argument cycles from 1 to 9: piece 9 starts at x 106, y 124.5 with 1 again.
        g.Debris[i] =
            BrickDebris(16 + 10 * i, 30.0f + 10.5f * static_cast<float>(i), 1.0f, 1 + i % 9);
    }
}
