// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The start state's field-by-field copy, once at every game's start and twice around a
// replay, its range check, and reading a whole kept game of version 3 (the kept game of
// kept_game.txt, written here from its version 2 copy in the tree).
#include "game/game_snapshot.h"
#include "store/recording.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string KeptGameBytes() {
    std::ifstream in(std::filesystem::path(__FILE__).parent_path().parent_path() /
                         "tests/fixtures/kept-game-v2.qvr",
                     std::ios::binary);
    std::string v2((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    GameRecording kept;
    std::string error;
    DecodeGameRecording(reinterpret_cast<const uint8_t*>(v2.data()), v2.size(), &kept, &error);
    return EncodeGameRecording(kept);
}

void TakeSnapshot(benchmark::State& state) {
    GameSnapshot snapshot;
    for (auto _ : state) {
        TakeGameSnapshot(&snapshot, 1);
        benchmark::DoNotOptimize(snapshot);
    }
}

void RestoreSnapshot(benchmark::State& state) {
    GameSnapshot snapshot;
    TakeGameSnapshot(&snapshot, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RestoreGameSnapshot(snapshot));
    }
}

void CheckStartStateRanges(benchmark::State& state) {
    GameSnapshot snapshot;
    TakeGameSnapshot(&snapshot, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckStartState(snapshot.Words, GameSnapshotWords));
    }
}

void DecodeKeptGame(benchmark::State& state) {
    const std::string bytes = KeptGameBytes();
    GameRecording kept;
    std::string error;
    for (auto _ : state) {
        bool ok = DecodeGameRecording(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                      &kept, &error);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

} // namespace

BENCHMARK(TakeSnapshot)->Unit(benchmark::kNanosecond);
BENCHMARK(RestoreSnapshot)->Unit(benchmark::kNanosecond);
BENCHMARK(CheckStartStateRanges)->Unit(benchmark::kNanosecond);
BENCHMARK(DecodeKeptGame)->Unit(benchmark::kMicrosecond);
