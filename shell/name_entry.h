// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Naming a new high score: the pointer's x chooses the character and a click fixes it, or
// a typed letter, digit or space is fixed at once; three characters or Escape end the
// naming.
#pragma once

#include <cstdint>

extern int EntrySlot;   // the entry being named, 0-7
extern int EntryCursor; // the character being chosen, 0-2
extern int EntryChar;   // glyph 0-59 under selection (character EntryChar + 32)
extern int EntryActive; // naming still in progress

constexpr int LastEntryGlyph = 59; // "["

// The first slot whose points the score beats strictly, or -1 when it enters nowhere.
int QualifyingSlot(int32_t score);

// Moves the entries from `slot` down one place (the last one is lost) and puts the
// score at `slot` named "...".
void InsertHighScore(int slot, int32_t score);

// The naming of entry EntrySlot, one event per pass, a frame drawn when none is pending.
// A window close saves the table with the name as far as it goes, then ends the program.
void RunNameEntry();

// Saves the table for a window closed during naming or the table display, then ends the
// program: a new best score is never lost.
[[noreturn]] void SaveAndEndProgram();

void ResetNameEntryState();
