// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The cost of a save of the settings file: the lock, reading the table on disk again,
// the merge and the temporary file with its fsyncs and rename (range(0) 1: the file on
// disk changed, so the merge inserts this copy's entry; 0: it did not). And the header
// checks of a sound file made before the mixer sees it.
#include "platform/sound_file_check.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

void SaveCost(benchmark::State& state) {
    ScratchDir dir;
    ResetStoredData();
    SetDefaultHighScores();
    SaveSettings();
    const std::string known = ReadBytes(SettingsFileName);
    std::string changed = known;
    changed[28] = 'Q'; // another copy's entry 0
    for (auto _ : state) {
        if (state.range(0) != 0) {
            state.PauseTiming();
            WriteBytes(SettingsFileName, changed);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(SaveSettings());
    }
}

void WavCheckCost(benchmark::State& state) {
    // A 44-byte PCM header and 64 KiB of samples.
    unsigned char head[44] = {'R', 'I', 'F',  'F',  0,   0,   0,    0,    'W', 'A', 'V',
                              'E', 'f', 'm',  't',  ' ', 16,  0,    0,    0,   1,   0,
                              2,   0,   0x22, 0x56, 0,   0,   0x88, 0x58, 1,   0,   4,
                              0,   16,  0,    'd',  'a', 't', 'a',  0,    0,   1,   0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(WavHeaderIsPlayable(head, sizeof head, sizeof head + 65536));
    }
}

} // namespace

BENCHMARK(SaveCost)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(WavCheckCost);
