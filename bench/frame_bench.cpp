// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The fixed costs of the shell: painting the frame art into both buffers (start-up,
// mode changes) and re-tinting the sheet (every level start).
#include "bench/bench_screen.h"
#include "gfx/screen.h"
#include "gfx/sprite_sheet.h"
#include "gfx/tint.h"
#include "shell/startup.h"
#include "tests/support/fixture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void FrameArtBothBuffers(benchmark::State& state) {
    PrepareBenchScreen(state.range(0) != 0);
    for (auto _ : state) {
        DrawFrameArt();
    }
    state.SetLabel(state.range(0) ? "640x480" : "320x240");
}
BENCHMARK(FrameArtBothBuffers)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void Tint(benchmark::State& state) {
    PrepareBenchScreen(false);
    int r = 0;
    for (auto _ : state) {
        TintSheet(r & 255, 100, 50);
        r++;
    }
}
BENCHMARK(Tint)->Unit(benchmark::kMicrosecond);

} // namespace
