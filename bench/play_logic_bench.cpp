// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The game logic of a busy play frame, without its drawing: the busy frame of
// tests/support/busy_frame.h (the fullest brick field, level 17, and every table of
// moving objects in use) after the game's own level set-up. Each iteration starts again from the
// same snapshot, so every frame does the same work; the copy back of the snapshot (the record and
// the 15 KB grid) is measured on its own by PlayLogicSnapshotOnly.
#include "game/game_state.h"
#include "game/level_setup.h"
#include "game/play_frame.h"
#include "harness/script.h"
#include "levels/level_data.h"
#include "platform/pacer.h"
#include "store/settings.h"
#include "tests/support/busy_frame.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

struct Snapshot {
    GameStateRecord State;
    int32_t Grid[GridCells];
    int32_t Level, Left, Frame;
};
Snapshot Busy;

void MakeBusyFrame() {
    ScriptReset();
    Script.RecordDelays = false;
    GameSettings.SoundFx = 0; // the scripted sound log would grow with every iteration
    LevelIndex = FullestLevel;
    LoadLevelForPlay();
    ResetLevelPlayState();
    FillBusyFrameObjects();
    GameState.LevelIntroTimer = 0;
    GameState.LaunchTimer = 0;
    Script.MouseX = 110;
    SpeedFactor = 1.0f;
    Busy.State = GameState;
    std::memcpy(Busy.Grid, BrickGrid, sizeof BrickGrid);
    Busy.Level = LevelIndex;
    Busy.Left = BricksLeft;
    Busy.Frame = FrameCounter;
}

void Restore() {
    GameState = Busy.State;
    std::memcpy(BrickGrid, Busy.Grid, sizeof BrickGrid);
    LevelIndex = Busy.Level;
    BricksLeft = Busy.Left;
    FrameCounter = Busy.Frame;
    SpeedFactor = 1.0f;
}

void PlayLogicBusyFrame(benchmark::State& state) {
    MakeBusyFrame();
    for (auto _ : state) {
        Restore();
        BeginPlayFrame();
        TakePlayerEvent();
        RunPlayFrameSteps();
        EndPlayFrameLogic();
        benchmark::DoNotOptimize(GameState);
    }
}
BENCHMARK(PlayLogicBusyFrame)->Unit(benchmark::kMicrosecond);

void PlayLogicSnapshotOnly(benchmark::State& state) {
    MakeBusyFrame();
    for (auto _ : state) {
        Restore();
        benchmark::DoNotOptimize(GameState);
    }
}
BENCHMARK(PlayLogicSnapshotOnly)->Unit(benchmark::kMicrosecond);

} // namespace
