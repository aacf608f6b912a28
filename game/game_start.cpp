// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/game_start.h"

#include "game/game_state.h"
#include "levels/level_data.h"
#include "platform/game_random.h"

// Score and LevelIndex are saved first because the lines after overwrite both. DemoMode is tested
// before WarpCheat, so a demo gets a random level even with the cheat armed.
void StartGame() {
    FullRedraw = 1;
    GameState.SavedScore = GameState.Score;
    GameState.SavedLevel = LevelIndex;
    GameState.Score = 0;
    GameState.Lives = LivesAtStart;
    if (GameState.DemoMode) {
        LevelIndex = GameRandom() % LevelCount;
    } else if (GameState.WarpCheat) {
        LevelIndex = WarpCheatFirstLevel;
    } else {
        LevelIndex = 0;
    }
}
