// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Writes parts of a pattern from short text notations, so the score reads like a score.
#pragma once

#include "mod_file.h"
#include "tune_instruments.h"

// Melody: space-separated "NOTE:ROWS" tokens, NOTE like "A4", "C#5" or "Bb4"; "-" holds
// (continues the last note or silence), "r" cuts the sound. Notes of six rows or more get
// a gentle vibrato from their third row on.
void WriteMelody(ModPattern& pattern, int channel, TuneSample sample, const char* text);

// Drums: one character a row (spaces ignored): k kick, s snare, g ghost snare, h soft hat,
// H hat, o open hat, '.' nothing.
void WriteDrums(ModPattern& pattern, int channel, const char* rows);

// Chords: one symbol a bar, like "Am F C G" ("m" for minor).
// Bass: one character a row, repeated every bar when 16 long: R root, O octave, 5 fifth,
// '.' nothing, '-' cut.
void WriteBass(ModPattern& pattern, int channel, const char* chords, const char* rows);

// Arpeggiated chords on `sample`: x strikes the chord, '.' keeps it arpeggiating, '-' cuts.
void WriteChords(ModPattern& pattern, int channel, TuneSample sample, const char* chords,
                 const char* rows);

// A single effect, for tempo and speed.
void WriteEffect(ModPattern& pattern, int row, int channel, int effect, int param);
