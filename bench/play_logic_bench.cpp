// The game logic of a busy play frame, without its drawing: the fullest brick field
// (level 17), three balls in flight, a falling capsule, three hazards, shots rising and a
// full debris table. Each iteration starts again from the same snapshot, so every frame
// does the same work; the copy back of the snapshot (the record and the 15 KB grid) is
// measured on its own by PlayLogicSnapshotOnly.
#include "game/game_state.h"
#include "game/level_setup.h"
#include "game/play_frame.h"
#include "levels/level_data.h"
#include "platform/pacer.h"
#include "platform/script.h"
#include "store/settings.h"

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
    LevelIndex = 16;
    LoadLevelForPlay();
    ResetLevelPlayState();
    GameState.Lives = 3;
    GameState.LevelIntroTimer = 0;
    GameState.LaunchTimer = 0;
    GameState.BallCount = 3;
    GameState.Balls[0] = {60.0f, 150.0f, 1.2f, -1.5f, 0, 12};
    GameState.Balls[1] = {120.0f, 120.0f, -1.1f, 1.4f, 0, 12};
    GameState.Balls[2] = {180.0f, 190.0f, 0.6f, 1.8f, 0, 12};
    GameState.CapsuleKind = 3;
    GameState.CapsuleX = 96;
    GameState.CapsuleY = 160.0f;
    GameState.HazardCount = 3;
    GameState.Hazards[0] = {40, 150, 1, 0, 0, 0};
    GameState.Hazards[1] = {100, 170, 0, 1, 1, 0};
    GameState.Hazards[2] = {160, 200, -1, 0, 2, 0};
    GameState.Gun = 9;
    GameState.ShotCount = 6;
    for (int i = 0; i < GameState.ShotCount; i++) {
        GameState.Shots[i] = {60 + 20 * i, 200 - 12 * i};
    }
    GameState.DebrisCount = MaxDebris;
    for (int i = 0; i < MaxDebris; i++) {
        GameState.Debris[i] = {16 + 10 * i, 130.0f + 4.0f * static_cast<float>(i), 0.5f, 1 + i % 8};
    }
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
