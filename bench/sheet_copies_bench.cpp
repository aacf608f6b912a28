// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The cost of keeping the sheet's screen-format copy: building it when the sheet is
// loaded, and TintSheet at a level start, which converts the copy again when the tint
// changes (range(0) 1) and only re-stamps it when the tint stays (range(0) 0).
#include "bench/bench_screen.h"
#include "gfx/sheet_copies.h"
#include "gfx/sprite_sheet.h"
#include "gfx/tint.h"
#include "levels/level_data.h"
#include "tests/support/busy_frame.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BuildCopy(benchmark::State& state) {
    PrepareBenchScreen(true);
    for (auto _ : state) {
        BuildSheetCopies(SpriteSheet);
    }
    state.SetLabel(std::to_string(SheetCopyBytes() / 1024) + " KiB");
}

// range(1): 1 with the copy, 0 with the palette change alone (the 8-bit sheet only).
void TintSheetCost(benchmark::State& state) {
    bool changes = state.range(0) != 0;
    bool copy = state.range(1) != 0;
    PrepareBenchScreen(true);
    if (copy) {
        BuildSheetCopies(SpriteSheet);
    } else {
        DropSheetCopies();
    }
    int level = 0;
    for (auto _ : state) {
        const LevelRecord& record = LevelTable[level];
        TintSheet(record.TintR, record.TintG, record.TintB);
        if (changes) {
            level = level == 0 ? 1 : 0; // levels 1 and 2 have different tints
        }
    }
    if (!copy) {
        state.SetLabel("no copy");
    }
    BuildSheetCopies(SpriteSheet);
}

} // namespace

BENCHMARK(BuildCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(TintSheetCost)
    ->ArgNames({"changes", "copy"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMicrosecond);
