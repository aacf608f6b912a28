// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The 25 built-in levels, the working brick grid and the paddle-bounce tables.
#pragma once

#include "platform/state_access.h"

#include <cstdint>

constexpr int LevelCount = 25;
constexpr int FirstLevelIndex = 0;
constexpr int LastLevelIndex = LevelCount - 1; // the final level: its field moves
constexpr int GridRows = 297;
constexpr int GridColumns = 13;
constexpr int GridCells = GridRows * GridColumns;

// One level's bricks: cell (r, c) is element r * 13 + c; only rows 0-18 hold bricks.
using LevelLayout = int32_t[GridCells];

struct LevelRecord {
    const int32_t* Layout;
    int32_t ScrollDX;
    int32_t ScrollDY;
    int32_t TintR;
    int32_t TintG;
    int32_t TintB;
};

extern const LevelRecord LevelTable[LevelCount];
QUENVARIX_GAME_GLOBAL(int32_t[GridCells], BrickGrid);

// Empties the working grid.
void ClearBrickGrid();

constexpr int BounceEntries = 13;
extern const float BounceSin[BounceEntries];
extern const float BounceCos[BounceEntries];

// The 25 layouts, stored one after another in level order.
struct LevelLayoutStore {
    int32_t Cells[LevelCount][GridCells];
};
extern const LevelLayoutStore LevelLayoutData;

// The levels whose layout changed with a new rules version, by their place in play.
constexpr int TenthLevelIndex = 9;
constexpr int TwelfthLevelIndex = 11;

// A layout a level had under earlier rules: a kept game of those rules is played back
// with it. Rules after LastRules use the level's layout in LevelTable.
struct EarlierLevelLayout {
    int32_t LevelIndex;
    int32_t LastRules;
    const int32_t* Layout;
};
constexpr int EarlierLevelLayoutCount = 2;
extern const EarlierLevelLayout EarlierLevelLayouts[EarlierLevelLayoutCount];

// The layout of level levelIndex (0-24) under the given rules version: the earlier one
// that rules still play where the table holds one (the one of the oldest rules at or after
// them), otherwise the level's own.
const int32_t* LevelLayoutUnderRules(int levelIndex, int rules);
