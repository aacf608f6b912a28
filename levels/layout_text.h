// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Turns levels drawn as text into brick codes, at compile time.
#pragma once

#include "levels/level_data.h"

#include <array>
#include <string_view>

// The text of a level gives brick rows 0-18; every later row is empty.
constexpr int DesignedRows = 19;
using LevelText = std::array<std::string_view, DesignedRows>;

// The brick code a layout character stands for. An unknown character stops the build.
constexpr int32_t BrickCodeForChar(char ch) {
    if (ch >= '1' && ch <= '8') {
        return ch - '0';
    }
    switch (ch) {
    case '.':
        return 0;
    case 'B':
        return 9;
    case 'T':
        return 10;
    case 'S':
        return 20;
    case '^':
        return 30;
    case 'v':
        return 31;
    case 'A':
        return 40;
    default:
        throw "unknown brick character in a level layout";
    }
}

// One layout from its text, with rows 19-296 left at 0.
constexpr void FillLayout(const LevelText& text, int32_t* cells) {
    for (int row = 0; row < DesignedRows; row++) {
        const std::string_view line = text[row];
        if (line.size() != GridColumns) {
            throw "a level layout row must have 13 cells";
        }
        for (int column = 0; column < GridColumns; column++) {
            cells[row * GridColumns + column] = BrickCodeForChar(line[column]);
        }
    }
}

// All 25 layouts, one after another.
constexpr LevelLayoutStore BuildLayoutStore(const std::array<LevelText, LevelCount>& texts) {
    LevelLayoutStore store{};
    for (int level = 0; level < LevelCount; level++) {
        FillLayout(texts[level], store.Cells[level]);
    }
    return store;
}
