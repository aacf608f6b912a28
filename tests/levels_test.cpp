// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/game_state.h"
#include "game/level_layout.h"
#include "game/scroll.h"
#include "gfx/sprite_sheet.h"
#include "levels/level_data.h"
#include "tests/support/fixture.h"

#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

struct LevelExpectation {
    int RowFirst, RowLast;
    int ColumnFirst, ColumnLast;
    int BricksToClear;
    std::set<int32_t> Codes;
    int32_t ScrollDX, ScrollDY, TintR, TintG, TintB;
};

// The parameter table, level 1 first.
const LevelExpectation Expected[LevelCount] = {
    {3, 7, 0, 12, 65, {1, 2, 3}, 1, 1, 150, 100, 180},
    {3, 10, 0, 12, 97, {1, 2, 3, 4, 10}, 1, 0, 200, 100, 100},
    {3, 15, 0, 12, 91, {1, 2, 3, 4, 40}, 0, 1, 100, 200, 50},
    {2, 12, 0, 12, 43, {1, 2, 3, 4, 10, 20}, 1, 1, 150, 150, 50},
    {2, 14, 1, 11, 109, {1, 2, 4, 10, 20, 40}, 1, 0, 50, 50, 150},
    {3, 13, 0, 12, 67, {1, 2, 3, 4, 10, 20}, 0, 1, 100, 50, 200},
    {2, 18, 1, 11, 87, {1, 2, 5, 6, 9, 20, 40}, 1, 1, 175, 25, 150},
    {2, 17, 0, 12, 104, {1, 2, 3, 4, 5, 6, 7, 9, 10}, 0, 1, 140, 160, 200},
    {3, 17, 0, 12, 94, {1, 5, 9, 10, 20, 40}, 1, 0, 180, 80, 20},
    {3, 18, 0, 12, 19, {1, 2, 4, 20}, 1, 1, 10, 30, 140},
    {2, 17, 1, 11, 100, {4, 9, 10, 40}, 0, 1, 120, 100, 60},
    {3, 17, 0, 12, 65, {1, 2, 3, 9, 20, 30, 31, 40}, 1, 0, 10, 110, 150},
    {2, 15, 0, 12, 156, {1, 3, 4, 5, 7, 8, 9, 10}, 1, 1, 10, 150, 10},
    {3, 12, 0, 12, 72, {1, 5, 10, 20, 30, 31, 40}, 1, 0, 80, 50, 20},
    {2, 11, 0, 12, 70, {1, 2, 9, 20, 30, 31}, 0, 1, 150, 150, 0},
    {2, 12, 0, 12, 104, {1, 4, 8, 9, 10, 20, 30, 31}, 1, 1, 50, 100, 100},
    {2, 14, 0, 12, 169, {3, 7, 9}, 0, 1, 120, 50, 130},
    {3, 13, 0, 12, 92, {2, 6, 9, 20, 31}, 1, 0, 120, 150, 30},
    {1, 13, 0, 12, 97, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20}, 1, 1, 20, 100, 50},
    {0, 18, 0, 12, 121, {1, 3, 9, 10, 20}, 0, 1, 180, 50, 40},
    {2, 17, 0, 12, 46, {1, 2, 4, 5, 20, 30, 31}, 1, 0, 50, 90, 50},
    {3, 17, 0, 12, 156, {1, 5, 9, 10, 20}, 1, 1, 200, 120, 50},
    {3, 16, 0, 12, 46, {2, 9, 10, 20}, 0, 1, 0, 180, 100},
    {3, 16, 0, 12, 130, {9, 10}, 1, 0, 100, 120, 75},
    {0, 9, 0, 8, 72, {1, 2, 9}, 1, 0, 80, 20, 10},
};

const int32_t* Layout(int level) {
    return LevelTable[level].Layout;
}

int32_t Cell(const int32_t* cells, int row, int column) {
    return cells[row * GridColumns + column];
}

bool Counted(int32_t code) {
    return (code >= 1 && code <= 19) || code == 40;
}

// Whether a ball can move into a cell holding `code` while travelling by dRow (-1 up, +1 down,
// 0 sideways): empty cells always; a one-way brick only in the direction it lets through.
bool Enterable(int32_t code, int dRow) {
    return code == 0 || (code == 30 && dRow == -1) || (code == 31 && dRow == 1);
}

// The moves a ball can make out of a cell: any way out of an empty cell, straight on through a
// one-way brick.
struct Move {
    int DRow, DColumn;
};
std::vector<Move> MovesOutOf(int32_t code) {
    if (code == 30) {
        return {{-1, 0}};
    }
    if (code == 31) {
        return {{1, 0}};
    }
    return {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
}

// The cell one move away, or -1 outside the field.
int CellAfter(int from, const Move& move) {
    const int row = from / GridColumns + move.DRow;
    const int column = from % GridColumns + move.DColumn;
    if (row < 0 || row >= GridRows || column < 0 || column >= GridColumns) {
        return -1;
    }
    return row * GridColumns + column;
}

// Flood fill from the open playfield below the bricks. A breakable brick next to a reached cell
// is hit until it breaks and then counts as empty; solid bricks and the walls stop the ball.
// `grid` ends up as the field after every reachable brick is broken.
std::vector<bool> ReachableCells(std::vector<int32_t>& grid) {
    std::vector<bool> reached(GridCells, false);
    std::deque<int> queue;
    for (int i = 19 * GridColumns; i < GridCells; i++) {
        reached[i] = true;
        queue.push_back(i);
    }
    while (!queue.empty()) {
        const int from = queue.front();
        queue.pop_front();
        for (const Move& move : MovesOutOf(grid[from])) {
            const int to = CellAfter(from, move);
            if (to < 0) {
                continue;
            }
            if (reached[to]) {
                continue;
            }
            if (Counted(grid[to])) {
                grid[to] = 0;
            }
            if (Enterable(grid[to], move.DRow)) {
                reached[to] = true;
                queue.push_back(to);
            }
        }
    }
    return reached;
}

// Whether a ball in cell `start` of the cleared field can get back down to the open playfield.
bool CanLeave(const std::vector<int32_t>& grid, int start) {
    std::vector<bool> seen(GridCells, false);
    std::deque<int> queue = {start};
    seen[start] = true;
    while (!queue.empty()) {
        const int from = queue.front();
        queue.pop_front();
        if (from / GridColumns >= 19) {
            return true;
        }
        for (const Move& move : MovesOutOf(grid[from])) {
            const int to = CellAfter(from, move);
            if (to < 0) {
                continue;
            }
            if (!seen[to] && Enterable(grid[to], move.DRow)) {
                seen[to] = true;
                queue.push_back(to);
            }
        }
    }
    return false;
}

} // namespace

TEST(LevelLayouts, MatchTheParameterTable) {
    for (int level = 0; level < LevelCount; level++) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        const LevelExpectation& want = Expected[level];
        const int32_t* cells = Layout(level);
        int rowFirst = GridRows, rowLast = -1, columnFirst = GridColumns, columnLast = -1;
        std::set<int32_t> codes;
        for (int row = 0; row < GridRows; row++) {
            for (int column = 0; column < GridColumns; column++) {
                const int32_t code = Cell(cells, row, column);
                if (code == 0) {
                    continue;
                }
                codes.insert(code);
                rowFirst = std::min(rowFirst, row);
                rowLast = std::max(rowLast, row);
                columnFirst = std::min(columnFirst, column);
                columnLast = std::max(columnLast, column);
            }
        }
        EXPECT_EQ(rowFirst, want.RowFirst);
        EXPECT_EQ(rowLast, want.RowLast);
        EXPECT_EQ(columnFirst, want.ColumnFirst);
        EXPECT_EQ(columnLast, want.ColumnLast);
        EXPECT_EQ(codes, want.Codes);

        // The level start copies every cell, rows 19-296 included, and counts the bricks.
        for (int i = 0; i < GridCells; i++) {
            BrickGrid[i] = 77;
        }
        LoadLevelBricks(level);
        EXPECT_EQ(BricksLeft, want.BricksToClear);
        int copied = 0, emptyBelow = 0;
        for (int i = 0; i < GridCells; i++) {
            copied += BrickGrid[i] == cells[i];
            emptyBelow += i >= 19 * GridColumns && BrickGrid[i] == 0;
        }
        EXPECT_EQ(copied, GridCells);
        EXPECT_EQ(emptyBelow, (GridRows - 19) * GridColumns);
    }
}

TEST(LevelLayouts, EveryCountedBrickIsReachableAndNoBallIsTrapped) {
    for (int level = 0; level < LevelCount; level++) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        std::vector<int32_t> grid(Layout(level), Layout(level) + GridCells);
        const std::vector<bool> reached = ReachableCells(grid);
        for (int i = 0; i < 19 * GridColumns; i++) {
            if (Counted(Layout(level)[i])) {
                EXPECT_TRUE(reached[i]) << "brick at row " << i / GridColumns << " column "
                                        << i % GridColumns << " cannot be reached";
            }
            // Once the bricks are gone, a ball anywhere it could get to finds a way back out,
            // so a chamber behind one-way bricks never holds it for ever.
            if (reached[i]) {
                EXPECT_TRUE(CanLeave(grid, i)) << "a ball at row " << i / GridColumns << " column "
                                               << i % GridColumns << " is trapped";
            }
        }
    }
}

// The flood fill itself: a brick walled in by solid bricks, or behind a one-way brick that
// faces the wrong way, is found; the same brick behind a one-way brick facing the ball is not.
TEST(LevelLayouts, ReachabilityCheckFindsSealedBricks) {
    auto reachable = [](int32_t gate) -> bool {
        std::vector<int32_t> grid(GridCells, 0);
        for (int column = 0; column < GridColumns; column++) {
            grid[5 * GridColumns + column] = 20;
        }
        grid[5 * GridColumns + 6] = gate;
        grid[2 * GridColumns + 6] = 1;
        return ReachableCells(grid)[2 * GridColumns + 6];
    };
    EXPECT_FALSE(reachable(20));
    EXPECT_FALSE(reachable(31));
    EXPECT_TRUE(reachable(30));
    EXPECT_TRUE(reachable(0));
}

// The level start lays out level 12 as listed, cell by cell; rows 0-2, 14, 16 and 18-296
// are empty.
TEST(LevelLayouts, LevelTwelveIsTheListedFortressCellByCell) {
    const int32_t rows[19][GridColumns] = {
        {},
        {},
        {},
        {0, 20, 20, 20, 20, 20, 0, 20, 20, 20, 20, 20, 0},
        {0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0},
        {0, 20, 0, 3, 3, 3, 3, 3, 3, 3, 0, 20, 0},
        {0, 20, 0, 3, 2, 2, 2, 2, 2, 3, 0, 20, 0},
        {0, 20, 0, 3, 2, 9, 9, 9, 2, 3, 0, 20, 0},
        {0, 20, 0, 3, 2, 9, 40, 9, 2, 3, 0, 20, 0},
        {0, 20, 0, 3, 2, 9, 9, 9, 2, 3, 0, 20, 0},
        {0, 20, 0, 3, 2, 2, 2, 2, 2, 3, 0, 20, 0},
        {0, 20, 0, 3, 3, 3, 3, 3, 3, 3, 0, 20, 0},
        {0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0},
        {30, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 31},
        {},
        {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0},
        {},
        {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0},
        {},
    };
    LoadLevelBricks(11);
    for (int row = 0; row < GridRows; row++) {
        for (int column = 0; column < GridColumns; column++) {
            const int32_t want = row < 19 ? rows[row][column] : 0;
            EXPECT_EQ(BrickGrid[row * GridColumns + column], want)
                << "row " << row << " column " << column;
        }
    }
    EXPECT_EQ(BricksLeft, 65);
}

// Level 10 is a solid maze: 102 cells hold bricks, 83 of them solid, and 19 are to clear.
TEST(LevelLayouts, LevelTenIsMostlySolid) {
    int nonEmpty = 0, solid = 0;
    for (int i = 0; i < GridCells; i++) {
        nonEmpty += Layout(9)[i] != 0;
        solid += Layout(9)[i] == 20;
    }
    EXPECT_EQ(nonEmpty, 102);
    EXPECT_EQ(solid, 83);
    LoadLevelBricks(9);
    EXPECT_EQ(BricksLeft, 19);
}

TEST(LevelLayouts, SideColumnsEmptyWhereTheFieldIsNarrow) {
    for (int level : {4, 6, 10}) {
        for (int row = 0; row < GridRows; row++) {
            EXPECT_EQ(Cell(Layout(level), row, 0), 0) << "level " << level + 1;
            EXPECT_EQ(Cell(Layout(level), row, 12), 0) << "level " << level + 1;
        }
    }
    // The drifting last level keeps to columns 0-8, so its bricks stay inside the walls.
    for (int row = 0; row < GridRows; row++) {
        for (int column = 9; column < GridColumns; column++) {
            EXPECT_EQ(Cell(Layout(24), row, column), 0);
        }
    }
}

// What the level table drives: starting each level gives the background that level's
// scroll steps and the sheet's tint ramp that level's colour (full at entry 253, a quarter
// at entry 238).
TEST(LevelStart, EveryLevelTakesItsScrollStepsAndTint) {
    OpenTestScreen(false);
    MakeBlankSheet();
    for (int level = 0; level < LevelCount; level++) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        const LevelExpectation& want = Expected[level];
        StartLevelLayout(level);
        EXPECT_EQ(ScrollStepX, want.ScrollDX);
        EXPECT_EQ(ScrollStepY, want.ScrollDY);
        const SDL_Color* ramp = SpriteSheet->format->palette->colors;
        EXPECT_EQ(ramp[253].r, want.TintR);
        EXPECT_EQ(ramp[253].g, want.TintG);
        EXPECT_EQ(ramp[253].b, want.TintB);
        EXPECT_EQ(ramp[238].r, want.TintR / 4);
        EXPECT_EQ(ramp[238].g, want.TintG / 4);
        EXPECT_EQ(ramp[238].b, want.TintB / 4);
    }
}

TEST(LevelTable, BounceTablesHoldTheListedValues) {
    const float sines[BounceEntries] = {0.05f,  0.13f,  0.259f, 0.383f, 0.5f,  0.609f, 0.7f,
                                        0.793f, 0.866f, 0.923f, 0.966f, 0.98f, 0.991f};
    const float cosines[BounceEntries] = {1.0f,   0.991f, 0.966f, 0.924f, 0.866f, 0.793f, 0.71f,
                                          0.609f, 0.5f,   0.382f, 0.259f, 0.195f, 0.13f};
    for (int i = 0; i < BounceEntries; i++) {
        EXPECT_EQ(BounceSin[i], sines[i]) << i;
        EXPECT_EQ(BounceCos[i], cosines[i]) << i;
    }
    // Stored, not computed: the table is only partly symmetric.
    EXPECT_NE(BounceSin[3], BounceCos[9]);
    EXPECT_NE(BounceCos[3], BounceSin[9]);
}

TEST(LevelStart, CountsCodesOneToNineteenAndFortyOnly) {
    for (int i = 0; i < GridCells; i++) {
        BrickGrid[i] = 0;
    }
    // One cell of every code from 0 to 69, the last one in the bottom row.
    for (int32_t code = 0; code < 70; code++) {
        BrickGrid[code] = code;
    }
    BrickGrid[GridCells - 1] = 40;
    CountBricksToClear();
    EXPECT_EQ(BricksLeft, 19 + 2);
}
