// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The recording step of a busy play frame: what the seam logs of the frame's reads (the
// pointer moving, the focus, the launch and player polls, the pacer's clock read and
// delay, the presentation) and the shell's checkpoint, whose state checksum is taken
// every 50th frame, with the game state of the busy frame. The log starts again when it
// is nearly full, as a new game would.
#include "game/game_state.h"
#include "harness/script.h"
#include "levels/level_data.h"
#include "platform/input_log.h"
#include "shell/game_recording.h"
#include "tests/support/busy_frame.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

void RecordingStep(benchmark::State& state) {
    ScriptReset();
    ShowLevelField(FullestLevel);
    GameState = {};
    FillBusyFrameObjects();
    InputEvent none;
    Uint32 ticks = 0;
    int x = 0;
    StartInputRecording(ticks);
    for (auto _ : state) {
        if (InputLog.At > InputLogCapacity - 64) {
            StartInputRecording(ticks);
        }
        x = (x + 3) % 200;
        RecordMouse(16 + x, 150, 0);
        RecordFocus(FullFocus);
        RecordPoll(false, none);
        ticks += 4;
        RecordTicks(ticks);
        RecordDelay(16);
        ticks += 16;
        RecordFrame();
        NoteGameCheckpoint();
    }
    StopInputLog();
    std::memset(BrickGrid, 0, sizeof BrickGrid);
}

} // namespace

BENCHMARK(RecordingStep)->Unit(benchmark::kNanosecond);
