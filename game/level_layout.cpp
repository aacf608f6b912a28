// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/level_layout.h"

#include "game/game_state.h"
#include "game/level_rules.h"
#include "game/scroll.h"
#include "gfx/tint.h"
#include "levels/brick_codes.h"
#include "levels/level_data.h"

#include <cstring>

// Lays out a level: StartLevelLayout has the bricks loaded, then takes the scroll steps and tint
// from LevelTable. The count reads BrickGrid, so LoadLevelBricks must copy the layout in before
// counting.
void CountBricksToClear() {
    int32_t count = 0;
    for (int i = 0; i < GridCells; i++) {
        const int32_t code = BrickGrid[i];
        if (CountsTowardBricksLeft(code)) {
            count++;
        }
    }
    BricksLeft = count;
}

void LoadLevelBricks(int levelIndex) {
    // The length comes from the destination, so the layout returned must be at least as large as
    // BrickGrid.
    std::memcpy(BrickGrid, LevelLayoutUnderRules(levelIndex, LevelRules), sizeof BrickGrid);
    CountBricksToClear();
}

void StartLevelLayout(int levelIndex) {
    LoadLevelBricks(levelIndex);
    const LevelRecord& level = LevelTable[levelIndex];
    ScrollStepX = level.ScrollDX;
    ScrollStepY = level.ScrollDY;
    TintSheet(level.TintR, level.TintG, level.TintB);
}
