// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/game_recording.h"

#include <cstring>

#include "game/game_snapshot.h"
#include "game/state_checksum.h"
#include "platform/game_random.h"
#include "platform/input_log.h"
#include "platform/platform.h"
#include "store/replay_files.h"
#include "store/settings.h"

namespace {

// The start of the last recorded game.
struct RecordingStart {
    GameSnapshot Snapshot;
    SettingsRecord Settings;
    HighScoreEntry Table[HighScoreCount];
    uint32_t Seed;
    bool Taken;
};

RecordingStart Start = {};
int PendingSlot = -1;

} // namespace

void ResetGameRecordingState() {
    Start = {};
    PendingSlot = -1;
}

void BeginGameRecording() {
    if (InputLog.Mode != InputLogIdle) {
        return; // a playback, which records nothing
    }
    // This one clock reading goes both into the snapshot and to the start of the log, so the
    // restored state and the logged input count from the same moment.
    uint32_t clock = PlatformGetTicks();
    TakeGameSnapshot(&Start.Snapshot, clock);
    Start.Settings = GameSettings;
    std::memcpy(Start.Table, HighScoreTable, sizeof Start.Table);
    Start.Seed = GameRandomSeed;
    Start.Taken = true;
    StartInputRecording(clock);
}

void EndGameRecording() {
    if (InputLog.Mode == InputLogRecording) {
        StopInputLog();
    }
}

void NoteGameCheckpoint() {
    if (InputLogCheckpointDue()) {
        InputLogCheckpoint(StateChecksum());
    }
}

void SetPendingReplaySlot(int slot) {
    PendingSlot = slot;
    // The second argument is false when no start was taken or the log is empty, the same test the
    // save makes before it builds a recording.
    InsertReplaySlot(slot, Start.Taken && RecordedInputLogSize() > 0);
}

int SaveScoresWithPendingReplay() {
    if (PendingSlot < 0) {
        return SaveScoresAndReplay(nullptr);
    }
    int slot = PendingSlot;
    // Cleared before any return below, so one pending slot serves one save and later saves go
    // without a recording.
    PendingSlot = -1;
    size_t size = RecordedInputLogSize();
    if (!Start.Taken || size == 0) {
        return SaveScoresAndReplay(nullptr); // too long a game, or none recorded
    }
    GameRecording recording;
    // Points and name are read only now, from the live table, so they hold the entry as it was
    // named; Start.Table below is the table as the game found it.
    recording.Points = HighScoreTable[slot].Points;
    // Four bytes are three characters and the terminator.
    std::memcpy(recording.Name, HighScoreTable[slot].Name, 4);
    recording.Date = PlatformCalendarTime();
    recording.Settings = Start.Settings;
    std::memcpy(recording.Table, Start.Table, sizeof recording.Table);
    recording.Seed = Start.Seed;
    recording.StartState.assign(Start.Snapshot.Words, Start.Snapshot.Words + GameSnapshotWords);
    const uint8_t* log = RecordedInputLog();
    recording.Stream.assign(log, log + size);
    // The start is used up, so a later entry cannot be saved with this game's state.
    Start.Taken = false;
    return SaveScoresAndReplay(&recording);
}
