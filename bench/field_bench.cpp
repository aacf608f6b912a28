// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// One play frame's background and brick field, at both resolutions, on the fullest level
// (level 17) and on an empty grid (the cost of the 297 x 13 scan alone).
#include "bench/bench_screen.h"
#include "game/game_state.h"
#include "game/scroll.h"
#include "levels/level_data.h"
#include "render/background.h"
#include "render/brick_field.h"
#include "tests/support/busy_frame.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

int CountBricks() {
    int n = 0;
    for (int32_t code : BrickGrid) {
        n += code != 0;
    }
    return n;
}

void FieldFrame(benchmark::State& state) {
    bool hiRes = state.range(0) != 0;
    bool full = state.range(1) != 0;
    PrepareBenchScreen(hiRes);
    ShowLevelField(FullestLevel);
    if (!full) {
        std::memset(BrickGrid, 0, sizeof BrickGrid);
    }
    for (auto _ : state) {
        ScrollBackground();
        DrawBackground();
        DrawBrickField();
        FrameCounter++;
    }
    state.counters["bricks"] = CountBricks();
    std::memset(BrickGrid, 0, sizeof BrickGrid);
}

} // namespace

BENCHMARK(FieldFrame)
    ->ArgNames({"hires", "level17"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);
