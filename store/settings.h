// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The six options and the eight best scores, kept together in "Quenvarix.his".
#pragma once

#include "platform/state_access.h"

#include <cstdint>

// Flags: 0 off, anything else on.
struct SettingsRecord {
    int32_t FullScreen;
    int32_t HiRes;
    int32_t SoundFx;
    int32_t Music;
    int32_t Scrolling;
    int32_t AnimBall;
};

struct HighScoreEntry {
    char Name[4]; // up to three characters and a NUL, stored as read (maybe no NUL)
    int32_t Points;
};

constexpr int HighScoreCount = 8;
constexpr int SettingsFileVersion = 96;
constexpr int SettingsFileSize = 92;
constexpr const char* SettingsFileName = "Quenvarix.his";

QUENVARIX_SHOWN_GLOBAL(SettingsRecord, GameSettings);
QUENVARIX_SHOWN_GLOBAL(HighScoreEntry[HighScoreCount], HighScoreTable);

// The built-in options: window, 320 x 240, effects, music, scrolling and spinning ball on.
constexpr SettingsRecord DefaultSettings = {0, 0, 1, 1, 1, 1};

// The built-in options and an all-zero table, as before anything is loaded.
void ResetStoredData();

// "DXK" with 8000 down to 1000 points.
void SetDefaultHighScores();

// Reads the file; returns 1 when it is missing or cannot be read (nothing changes), else 0.
// Only a regular file is read. Short files are read as far as they go; the fields past the
// end keep their values.
int LoadSettings();

// Writes the 92-byte file through a temporary file renamed over the old one (over a
// symbolic link's target), so the old file survives any failure. Under a lock beside the
// file it first reads the table saved there: when another copy of the game changed it,
// the entries this copy added are inserted into that table. A file that could not be read
// is kept as "Quenvarix.his.unreadable" (the first such file only). Returns 1 when the file
// could not be written, else 0.
int SaveSettings();

// The two halves of SaveSettings, for a caller with its own work under the same lock
// (the kept games' files): the lock beside the file (a descriptor, or -1 when there is no
// room for one; the save then goes on unlocked), its release, and the save itself, which
// after a success also removes the temporary files that killed saves left beside the file.
int LockSettingsFile();
void UnlockSettingsFile(int lock);
int SaveSettingsUnderLock();

// Copies an entry's name into out as a NUL-terminated string, never reading past its
// four bytes.
void HighScoreName(const HighScoreEntry& entry, char out[5]);

// The first slot of `table` whose points `points` beats strictly, or -1 when it enters
// nowhere: an equal score goes below.
int HighScoreSlot(const HighScoreEntry* table, int32_t points);

// Moves the entries of `table` from `slot` down one place (the last one is lost) and puts
// `entry` at `slot`.
void InsertHighScoreAt(HighScoreEntry* table, int slot, const HighScoreEntry& entry);
