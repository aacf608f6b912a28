// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/level_choice.h"

#include "game/game_state.h"
#include "game/level_setup.h"
#include "game/scroll.h"
#include "gfx/blit.h"
#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"
#include "gfx/text.h"
#include "gfx/tint.h"
#include "levels/level_data.h"
#include "render/background.h"
#include "render/brick_field.h"
#include "render/status_display.h"
#include "shell/end_of_game.h"
#include "shell/pace_frame.h"
#include "shell/program_exit.h"

// Prepares the current level by repeating a pass until the warp cheat is off. Each pass takes its
// event before it loads the level, so a new choice shows in that same pass. Play state is reset
// once, after the last pass.
static void Blit(const SheetRect& r) {
    // The sheet position doubles as the screen position.
    BlitScaled(SpriteSheet, r.X, r.Y, r.W, r.H, r.X, r.Y);
}

// One pass; returns true when it is the last.
static bool RunSetUpPass() {
    if (TakeLevelChoiceEvent() == LevelChoiceQuit) {
        EndProgramFromPlay();
    }
    LoadLevelForPlay();
    Blit(TopBorderStrip);
    Blit(TopBorderStrip);
    // The figure counts on across laps: index 0 shows 1 on lap 0 and LevelCount + 1 on lap 1.
    DrawLevelFigure(GameState.LapCount * LevelCount + 1 + LevelIndex);
    const LevelRecord& level = LevelTable[LevelIndex];
    TintSheet(level.TintR, level.TintG, level.TintB);
    // Tested after the load and tint, so the last pass also leaves its level ready.
    if (!GameState.WarpCheat) {
        return true;
    }
    ScrollBackground();
    DrawBackground();
    DrawBrickField();
    DrawText("CHEAT - WARPING LEVEL", 32, 192);
    Blit(RightWall);
    PaceFrame();
    return false;
}

void SetUpLevel() {
    while (!RunSetUpPass()) {
    }
    ResetLevelPlayState();
}
