// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "levels/level_data.h"

// Holds the level table, the single writable brick grid and the paired bounce tables. Each level's
// record points at its own block inside LevelLayoutData instead of copying it, so the constant
// layouts stay intact whatever is written to BrickGrid. Rows follow level order: row 0 is level 1,
// and the Cells index must match the row.
int32_t writable::BrickGrid[GridCells] = {};

// Scroll steps and tint colour of each level. Built from addresses alone, so the table is
// ready before any start-up code runs.
constinit const LevelRecord LevelTable[LevelCount] = {
    {LevelLayoutData.Cells[0], 1, 1, 150, 100, 180},
    {LevelLayoutData.Cells[1], 1, 0, 200, 100, 100},
    {LevelLayoutData.Cells[2], 0, 1, 100, 200, 50},
    {LevelLayoutData.Cells[3], 1, 1, 150, 150, 50},
    {LevelLayoutData.Cells[4], 1, 0, 50, 50, 150},
    {LevelLayoutData.Cells[5], 0, 1, 100, 50, 200},
    {LevelLayoutData.Cells[6], 1, 1, 175, 25, 150},
    {LevelLayoutData.Cells[7], 0, 1, 140, 160, 200},
    {LevelLayoutData.Cells[8], 1, 0, 180, 80, 20},
    {LevelLayoutData.Cells[9], 1, 1, 10, 30, 140},
    {LevelLayoutData.Cells[10], 0, 1, 120, 100, 60},
    {LevelLayoutData.Cells[11], 1, 0, 10, 110, 150},
    {LevelLayoutData.Cells[12], 1, 1, 10, 150, 10},
    {LevelLayoutData.Cells[13], 1, 0, 80, 50, 20},
    {LevelLayoutData.Cells[14], 0, 1, 150, 150, 0},
    {LevelLayoutData.Cells[15], 1, 1, 50, 100, 100},
    {LevelLayoutData.Cells[16], 0, 1, 120, 50, 130},
    {LevelLayoutData.Cells[17], 1, 0, 120, 150, 30},
    {LevelLayoutData.Cells[18], 1, 1, 20, 100, 50},
    {LevelLayoutData.Cells[19], 0, 1, 180, 50, 40},
    {LevelLayoutData.Cells[20], 1, 0, 50, 90, 50},
    {LevelLayoutData.Cells[21], 1, 1, 200, 120, 50},
    {LevelLayoutData.Cells[22], 0, 1, 0, 180, 100},
    {LevelLayoutData.Cells[23], 1, 0, 100, 120, 75},
    {LevelLayoutData.Cells[24], 1, 0, 80, 20, 10},
};

// Entry i pairs with entry i of BounceCos as one direction of length about 1: entry 4 is 0.5 and
// 0.866, whose squares sum to 1.
const float BounceSin[BounceEntries] = {0.05f,  0.13f,  0.259f, 0.383f, 0.5f,  0.609f, 0.7f,
                                        0.793f, 0.866f, 0.923f, 0.966f, 0.98f, 0.991f};
// Falls while BounceSin rises, so the angle grows with the index, from roughly 3 to 82 degrees.
const float BounceCos[BounceEntries] = {1.0f,   0.991f, 0.966f, 0.924f, 0.866f, 0.793f, 0.71f,
                                        0.609f, 0.5f,   0.382f, 0.259f, 0.195f, 0.13f};

// Clears all 297 rows, not only the 19 a layout fills.
void ClearBrickGrid() {
    for (int32_t& cell : BrickGrid) {
        cell = 0;
    }
}
