// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The layouts levels had under earlier rules, kept so that a kept game of those rules plays
// back on the levels it was played on. The characters are those of levels/layouts.cpp.
#include "levels/layout_text.h"
#include "levels/level_data.h"

namespace {

struct EarlierLayoutStore {
    int32_t Cells[EarlierLevelLayoutCount][GridCells];
};

constexpr std::array<LevelText, EarlierLevelLayoutCount> EarlierTexts = {{
    // Level 10 under rules 1. Labyrinth: a solid maze with nineteen bricks hidden in its
    // pockets, opening out into scattered posts below.
    {{
        ".............", // 0
        ".............", // 1
        ".............", // 2
        "SSSS.....SSSS", // 3
        "S4...S2S...4S", // 4
        "S.S..S.S..S.S", // 5
        "S.2S.....S2.S", // 6
        "SSS..S.S..SSS", // 7
        "1..S..1..S..1", // 8
        "...SS...SS...", // 9
        ".S1.......1S.", // 10
        ".SS.......SS.", // 11
        "...2.....2...", // 12
        "S..S..S..S..S", // 13
        "4...........4", // 14
        "..S..S.S..S..", // 15
        ".1....2....1.", // 16
        "...S.....S...", // 17
        ".S...1.1...S.", // 18
    }},
    // Level 12 under rules 1. Vault: a solid fortress with gaps in its roof and floor; the
    // way up its sides is the one-way brick at the left, the way back down the one at the
    // right.
    {{
        ".............", // 0
        ".............", // 1
        ".............", // 2
        ".SSSS...SSSS.", // 3
        ".S.........S.", // 4
        ".S.3333333.S.", // 5
        ".S.3222223.S.", // 6
        ".S.32BBB23.S.", // 7
        ".S.32BAB23.S.", // 8
        ".S.32BBB23.S.", // 9
        ".S.3222223.S.", // 10
        ".S.3333333.S.", // 11
        ".S.........S.", // 12
        "^SSSS...SSSSv", // 13
        ".............", // 14
        "..111111111..", // 15
        ".............", // 16
        "...1111111...", // 17
        ".............", // 18
    }},
}};

constexpr EarlierLayoutStore BuildEarlierLayouts() {
    EarlierLayoutStore store{};
    for (int i = 0; i < EarlierLevelLayoutCount; i++) {
        FillLayout(EarlierTexts[i], store.Cells[i]);
    }
    return store;
}

constinit const EarlierLayoutStore EarlierLayoutData = BuildEarlierLayouts();

} // namespace

constinit const EarlierLevelLayout EarlierLevelLayouts[EarlierLevelLayoutCount] = {
    {TenthLevelIndex, 1, EarlierLayoutData.Cells[0]},
    {TwelfthLevelIndex, 1, EarlierLayoutData.Cells[1]},
};

const int32_t* LevelLayoutUnderRules(int levelIndex, int rules) {
    const int32_t* layout = LevelTable[levelIndex].Layout;
    int32_t closest = 0;
    for (const EarlierLevelLayout& earlier : EarlierLevelLayouts) {
        if (earlier.LevelIndex == levelIndex && rules <= earlier.LastRules &&
            (closest == 0 || earlier.LastRules < closest)) {
            layout = earlier.Layout;
            closest = earlier.LastRules;
        }
    }
    return layout;
}
