// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The synthesized 8-bit instruments of the music module.
#pragma once

#include "mod_file.h"

// Sample numbers as the patterns use them.
enum TuneSample {
    SampleKick = 1,
    SampleSnare,
    SampleHatClosed,
    SampleHatOpen,
    SampleBass,
    SampleLead,
    SampleArp,
    SamplePad,
    TuneSampleCount = SamplePad
};

// The drums sound at their recorded pitch when played at this note (C-3).
constexpr int DrumNote = 24;

// The MIDI note that module note 0 (C-1) plays for each pitched instrument: the bass has
// 64-sample cycles, the others 32, so the bass sounds an octave lower.
int LowestMidiNote(TuneSample sample);

// Fills sample slots 1 to TuneSampleCount of the song; the rest stay empty.
void MakeTuneSamples(ModSong& song);
