// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The kept games beside the settings file: Quenvarix-replays/slot-N.qvr holds the game
// that made entry N (1-8) of the high-score table. The table file does not name them; a
// recording's own header (points and name) says which entry it belongs to.
#pragma once

#include "store/recording.h"
#include "store/settings.h"

constexpr const char* ReplayDirName = "Quenvarix-replays";

enum ReplaySlotStatus {
    ReplayMissing, // no recording of this entry
    ReplayOnFile,  // a recording whose header matches the entry
    ReplayRefused, // a recording that could not be played back ("NO REPLAY")
};

// Per table entry, as last scanned or tried.
extern ReplaySlotStatus ReplaySlots[HighScoreCount];

// "Quenvarix-replays/slot-N.qvr" for entry `slot` (0-7) into out.
void ReplaySlotPath(int slot, char* out, size_t size);

// Reads the header of every slot's file (no allocation) and marks the entries whose
// recording belongs to them.
void ScanReplaySlots();

// A new entry at `slot`: the files of the entries below it move down one place, the last
// one's file is removed, and the recording (when given) is saved at `slot`. Returns false
// when the recording could not be written (the entry then has none).
bool KeepReplayForNewEntry(int slot, const GameRecording* recording);

// The marks of a new entry at `slot`, before its files are moved: those below move down
// one place with their entries, and the new one shows whether it has a recording.
void InsertReplaySlot(int slot, bool recorded);

// Reads the slot's recording and checks it against the table entry; false with a message.
bool LoadReplayForSlot(int slot, GameRecording* out, std::string* error);

void ResetReplaySlots();
