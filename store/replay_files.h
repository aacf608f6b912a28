// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The kept games beside the settings file, in Quenvarix-replays/: each under a name of its
// own ("game-", the checksum of the whole file in 16 hex digits, ".qvr"), written once and
// never moved or overwritten. The table file does not name them: a recording's own header
// (points, name, and its date for equal entries, the older above) says which entry it
// belongs to. (The "slot-N.qvr" files of earlier versions are read the same way.)
#pragma once

#include "store/recording.h"
#include "store/settings.h"

#include <cstddef>
#include <string>

constexpr const char* ReplayDirName = "Quenvarix-replays";

enum ReplaySlotStatus {
    ReplayMissing, // no recording of this entry
    ReplayOnFile,  // a whole recording that belongs to the entry
    ReplayRefused, // a recording that could not be played back ("NO REPLAY")
};

// Per table entry, as last scanned or tried.
extern ReplaySlotStatus ReplaySlots[HighScoreCount];

// The file that holds each entry's game ("Quenvarix-replays/NAME"), as last scanned; empty
// when the entry has none.
constexpr size_t ReplayPathSize = 64;
extern char ReplaySlotFiles[HighScoreCount][ReplayPathSize];

// Whether `name` is one the game keeps games under: "game-" + 16 hex digits + ".qvr", or an
// earlier version's "slot-N.qvr".
bool IsKeptReplayName(const char* name);

// The name a kept game's file is saved under, from its bytes (FNV-1a over all of them).
void KeptReplayName(const std::string& bytes, char* out, size_t size);

// Reads every kept game in the directory (only regular files, each checked whole, its
// checksum included) and gives each entry of HighScoreTable the one that belongs to it.
void ScanReplaySlots();

// The save of the table, with the recording of a new entry when one is given; under the
// table's lock, in this order: the recording is written under its own name (its date
// moved on, when needed, to come after an equal entry's kept game), the table is saved,
// and after a successful save every kept game that no entry claims, and every temporary
// file a killed save left, is removed. A kill or a failure at any step leaves each entry
// on disk with its own recording or none. Returns SaveSettings' result.
int SaveScoresAndReplay(GameRecording* recording);

// The marks of a new entry at `slot`, for the table shown before the save: those below
// move down one place with their entries, and the new one shows whether it has a
// recording.
void InsertReplaySlot(int slot, bool recorded);

// Reads the slot's recording and checks it against the table entry; false with a message.
bool LoadReplayForSlot(int slot, GameRecording* out, std::string* error);

void ResetReplaySlots();
