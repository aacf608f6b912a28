// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// What the window's icon adds to start-up: the sheet's file read once more for the icon
// alone, before the first video mode, and the icon cut out of it.
#include "bench/bench_screen.h"
#include "gfx/sprite_sheet.h"
#include "gfx/window_icon.h"

#include <benchmark/benchmark.h>

namespace {

void IconFromSheetFile(benchmark::State& state) {
    PrepareBenchScreen(false);
    for (auto _ : state) {
        SetWindowIconFromSheetFile(QUENVARIX_BENCH_SHEET);
    }
}

void ReadSheetFileAlone(benchmark::State& state) {
    PrepareBenchScreen(false);
    for (auto _ : state) {
        SDL_Surface* sheet = ReadSheetFile(QUENVARIX_BENCH_SHEET);
        benchmark::DoNotOptimize(sheet);
        SDL_FreeSurface(sheet);
    }
}

} // namespace

BENCHMARK(IconFromSheetFile)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSheetFileAlone)->Unit(benchmark::kMillisecond);
