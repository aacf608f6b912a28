// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// A four-channel ProTracker module ("M.K.", 31 samples) and its byte encoding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int ModChannels = 4;
constexpr int ModRows = 64;
constexpr int ModSampleSlots = 31;
constexpr int ModNoteCount = 36; // C-1 to B-3
constexpr int NoNote = -1;

// Sample data is signed 8-bit; loop start and length are in bytes and even (length 0: no loop).
struct ModSample {
    std::string Name;
    std::vector<int8_t> Data;
    int Volume;
    int LoopStart;
    int LoopLength;
};

// Note is 0 (C-1) to 35 (B-3) or NoNote; Sample is 1 to 31 or 0 for none.
struct ModCell {
    int Note;
    int Sample;
    int Effect;
    int Param;
};

struct ModPattern {
    ModCell Cells[ModRows][ModChannels];
};

struct ModSong {
    std::string Title;
    ModSample Samples[ModSampleSlots];
    std::vector<int> Order;
    std::vector<ModPattern> Patterns;
};

ModPattern EmptyPattern();

// The Amiga period of a note at finetune 0.
int NotePeriod(int note);

// The whole file: 1084-byte header, patterns, then the sample data.
std::vector<uint8_t> EncodeMod(const ModSong& song);
