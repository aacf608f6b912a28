// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "mod_file.h"

#include <algorithm>

namespace {

// Twelve notes to a row. A period falls as the pitch rises and halves with each octave: 856, 428,
// 214 for the three Cs.
const int Periods[ModNoteCount] = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                                   428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
                                   214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};

// Always writes exactly `width` bytes: longer text is cut and shorter text is filled with zeros,
// so the fields after it keep their place.
void PutText(std::vector<uint8_t>& out, const std::string& text, size_t width) {
    for (size_t i = 0; i < width; i++) {
        out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
    }
}

// High byte first: 856 is 0x0358 and is written as 03 58.
void PutWord(std::vector<uint8_t>& out, int value) {
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(value & 0xFF));
}

void PutSampleHeader(std::vector<uint8_t>& out, const ModSample& sample) {
    PutText(out, sample.Name, 22);
    // Lengths count two-byte words, so Data needs an even size: an odd last byte would be written
    // by EncodeMod but not counted here, shifting every later sample.
    PutWord(out, static_cast<int>(sample.Data.size() / 2));
    out.push_back(0); // finetune
    out.push_back(static_cast<uint8_t>(std::clamp(sample.Volume, 0, 64)));
    if (sample.LoopLength > 2) {
        PutWord(out, sample.LoopStart / 2);
        PutWord(out, sample.LoopLength / 2);
    } else {
        PutWord(out, 0);
        // A loop of one word is the format's way of saying that the sample does not loop.
        PutWord(out, 1);
    }
}

void PutCell(std::vector<uint8_t>& out, const ModCell& cell) {
    // NoNote has to be caught here, because NotePeriod would clamp -1 to the lowest note.
    int period = cell.Note == NoNote ? 0 : NotePeriod(cell.Note);
    // The sample number is split around the 12-bit period. Sample 17 (0x11), period 428 (0x1AC),
    // effect 0xC and parameter 0x40 become 11 AC 1C 40.
    out.push_back(static_cast<uint8_t>((cell.Sample & 0xF0) | (period >> 8)));
    out.push_back(static_cast<uint8_t>(period & 0xFF));
    out.push_back(static_cast<uint8_t>(((cell.Sample & 0x0F) << 4) | (cell.Effect & 0x0F)));
    out.push_back(static_cast<uint8_t>(cell.Param & 0xFF));
}

} // namespace

ModPattern EmptyPattern() {
    ModPattern pattern;
    for (auto& row : pattern.Cells) {
        for (auto& cell : row) {
            cell = ModCell{NoNote, 0, 0, 0};
        }
    }
    return pattern;
}

int NotePeriod(int note) {
    return Periods[std::clamp(note, 0, ModNoteCount - 1)];
}

std::vector<uint8_t> EncodeMod(const ModSong& song) {
    std::vector<uint8_t> out;
    PutText(out, song.Title, 20);
    for (const ModSample& sample : song.Samples) {
        PutSampleHeader(out, sample);
    }
    out.push_back(static_cast<uint8_t>(song.Order.size()));
    out.push_back(0); // restart from the first position
    // The order table has a fixed 128 entries; those past the end of the song are zero.
    for (size_t i = 0; i < 128; i++) {
        out.push_back(static_cast<uint8_t>(i < song.Order.size() ? song.Order[i] : 0));
    }
    PutText(out, "M.K.", 4);
    for (const ModPattern& pattern : song.Patterns) {
        for (const auto& row : pattern.Cells) {
            for (const ModCell& cell : row) {
                PutCell(out, cell);
            }
        }
    }
    // Nothing marks where a sample starts. Readers add up the header lengths, so this order must
    // match the headers.
    for (const ModSample& sample : song.Samples) {
        for (int8_t value : sample.Data) {
            out.push_back(static_cast<uint8_t>(value));
        }
    }
    return out;
}
