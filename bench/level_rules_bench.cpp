// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// A level's bricks into the working grid at its start, level 10 under the rules of new
// games and under rules 1, whose layout is looked up among the earlier ones.
#include "game/level_layout.h"
#include "game/level_rules.h"
#include "levels/level_data.h"

#include <benchmark/benchmark.h>

namespace {

void LoadLevel10Bricks(benchmark::State& state) {
    PlayLevelsOfRules(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        LoadLevelBricks(TenthLevelIndex);
        benchmark::DoNotOptimize(BrickGrid);
    }
    PlayLevelsOfCurrentRules();
}

} // namespace

BENCHMARK(LoadLevel10Bricks)->Arg(1)->Arg(2)->Unit(benchmark::kNanosecond);
