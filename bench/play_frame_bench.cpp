// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The drawing of one busy play frame at both resolutions: the fullest level (level 17)
// in the brick field, the panel's score and statistics, three balls, a falling capsule,
// three hazards, shots in flight and a full table of debris. The scripted clock is
// always early, so the pacer never has to wait and the figure is the drawing alone.
#include "bench/bench_screen.h"
#include "game/game_state.h"
#include "gfx/sheet_copies.h"
#include "gfx/sprite_sheet.h"
#include "harness/script.h"
#include "levels/level_data.h"
#include "shell/play_loop.h"
#include "tests/support/busy_frame.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// range(0): the resolution; range(1): 0 for the drawing alone, else the whole
// DrawPlayFrame with the pacer and the present at that factor (on the dummy driver, whose
// display is 565: the picture's rows enlarged and copied); range(2): 1 drawing from the
// sheet's screen-format copy, 0 converting the 8-bit sheet at every blit.
void PlayFrame(benchmark::State& state) {
    bool hiRes = state.range(0) != 0;
    const int factor = static_cast<int>(state.range(1));
    bool present = factor != 0;
    bool copy = state.range(2) != 0;
    if (present) {
        setenv("QUENVARIX_SCALE", std::to_string(factor).c_str(), 1);
    }
    PrepareBenchScreen(hiRes);
    unsetenv("QUENVARIX_SCALE");
    if (copy) {
        BuildSheetCopies(SpriteSheet);
    } else {
        DropSheetCopies();
    }
    ScriptReset();
    Script.RecordDelays = false;
    Script.FrameBudget = 1L << 40;
    ShowLevelField(FullestLevel);
    GameState = {};
    FillBusyFrameObjects();
    const GameStateRecord busy = GameState;
    for (auto _ : state) {
        GameState = busy; // the drawing moves counters on: every frame starts alike
        if (present) {
            DrawPlayFrame();
        } else {
            DrawPlayFrameContents();
        }
    }
    state.SetLabel(std::string(hiRes ? "640x480" : "320x240") + (copy ? "" : ", no copy") +
                   (present ? ", present at " + std::to_string(factor) : ""));
    std::memset(BrickGrid, 0, sizeof BrickGrid);
    BuildSheetCopies(SpriteSheet); // the other benchmarks draw as the game does
}

} // namespace

BENCHMARK(PlayFrame)
    ->ArgNames({"hires", "present", "copy"})
    ->Args({1, 0, 1})
    ->Args({0, 0, 1})
    ->Args({1, 1, 1})
    ->Args({0, 1, 1})
    ->Args({1, 4, 1})
    ->Args({0, 4, 1})
    ->Args({1, 0, 0})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMicrosecond);
