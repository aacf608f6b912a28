// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The cost of the kept games' files: the scan that reads every kept game whole (start-up,
// after every save) over a full table of eight, each with a log of range(0) bytes; and a
// new entry's save with its recording over such a table (the recording written under the
// lock, the table saved, the game that dropped out removed).
#include "platform/input_log.h"
#include "store/recording.h"
#include "store/replay_files.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

GameRecording GameOf(int32_t points, int64_t date, size_t logBytes) {
    GameRecording r;
    std::memcpy(r.Name, "BEN", 4);
    r.Points = points;
    r.Date = date;
    r.StartState.assign(256, 7);
    // Frames with the pointer unchanged: the commonest item of a real log.
    r.Stream.assign(logBytes, LogMouseSame);
    for (size_t i = 0; i < logBytes; i += 2) {
        r.Stream[i] = LogFrame;
    }
    return r;
}

// A full table of kept games in the scratch directory.
void FillTable(size_t logBytes) {
    ResetStoredData();
    ResetReplaySlots();
    for (int i = 0; i < HighScoreCount; i++) {
        GameRecording r = GameOf(1000 + i, 100 + i, logBytes);
        InsertHighScoreAt(HighScoreTable, 0, {{'B', 'E', 'N', '\0'}, 1000 + i});
        SaveScoresAndReplay(&r);
    }
}

void ScanCost(benchmark::State& state) {
    ScratchDir dir;
    FillTable(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        ScanReplaySlots();
        benchmark::DoNotOptimize(ReplaySlots[7]);
    }
}

void NewEntrySaveCost(benchmark::State& state) {
    ScratchDir dir;
    const size_t logBytes = static_cast<size_t>(state.range(0));
    FillTable(logBytes);
    int32_t points = 2000;
    for (auto _ : state) {
        state.PauseTiming();
        GameRecording r = GameOf(points, points, logBytes);
        InsertHighScoreAt(HighScoreTable, 0, {{'B', 'E', 'N', '\0'}, points});
        points++;
        state.ResumeTiming();
        benchmark::DoNotOptimize(SaveScoresAndReplay(&r));
    }
}

} // namespace

BENCHMARK(ScanCost)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(NewEntrySaveCost)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
