// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "score_text.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int EffectArpeggio = 0x0, EffectVibrato = 0x4, EffectVolume = 0xC;
constexpr int VibratoParam = 0x42; // speed 4, depth 2

// Ends the whole program, which is why callers go on without handling a failed parse.
[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "score error: %s\n", what.c_str());
    std::exit(1);
}

// Pitch class of a note letter with its accidentals; `pos` moves past them.
int PitchClass(const std::string& text, size_t& pos) {
    // Semitones above C for each letter.
    static const int letters[7] = {9, 11, 0, 2, 4, 5, 7}; // A to G
    char letter = static_cast<char>(std::toupper(text.at(pos)));
    if (letter < 'A' || letter > 'G') {
        Fail("bad note " + text);
    }
    int pc = letters[letter - 'A'];
    pos++;
    // The letter is already consumed, so a 'b' here is a flat: "Bb" gives 11 - 1 = 10.
    while (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) {
        pc += text[pos] == '#' ? 1 : -1;
        pos++;
    }
    // Wraps accidentals that cross the octave: Cb goes from -1 to 11, B# from 12 to 0.
    return (pc + 12) % 12;
}

// Converts a MIDI note to an index into the period table, counted from the lowest note this sample
// can play. Notes outside the range stop the program, since NotePeriod would otherwise clamp them
// to a wrong pitch unnoticed.
int ModNote(int midi, TuneSample sample) {
    int note = midi - LowestMidiNote(sample);
    if (note < 0 || note >= ModNoteCount) {
        Fail("note out of range: " + std::to_string(midi));
    }
    return note;
}

struct Chord {
    int Root; // pitch class
    bool Minor;
};

std::vector<Chord> ParseChords(const char* text) {
    std::vector<Chord> chords;
    std::istringstream in(text);
    std::string symbol;
    while (in >> symbol) {
        size_t pos = 0;
        int root = PitchClass(symbol, pos);
        // Only the character right after the root is looked at: "F#m" gives root 6, minor.
        chords.push_back(Chord{root, pos < symbol.size() && symbol[pos] == 'm'});
    }
    return chords;
}

// Row characters without spaces; a single bar is repeated over the pattern.
std::string RowString(const char* rows) {
    std::string out;
    for (const char* c = rows; *c; c++) {
        if (*c != ' ') {
            out += *c;
        }
    }
    // Exactly 16 characters fill all 64 rows. Other lengths up to 64 are kept as they are, and the
    // rows past their end stay untouched.
    if (out.size() == 16) {
        out = out + out + out + out;
    }
    if (out.size() > ModRows) {
        Fail(std::string("too many rows: ") + rows);
    }
    return out;
}

// Sixteen rows make a bar, so row 16 takes the second chord. The result refers into `chords`,
// which must outlive it.
const Chord& ChordAt(const std::vector<Chord>& chords, int row) {
    size_t bar = row / 16;
    if (bar >= chords.size()) {
        Fail("missing chord");
    }
    return chords[bar];
}

} // namespace

void WriteMelody(ModPattern& pattern, int channel, TuneSample sample, const char* text) {
    std::istringstream in(text);
    std::string token;
    int row = 0;
    while (in >> token) {
        size_t colon = token.find(':');
        if (colon == std::string::npos) {
            Fail("bad token " + token);
        }
        std::string pitch = token.substr(0, colon);
        int length = std::atoi(token.c_str() + colon + 1);
        // atoi gives 0 for text that is not a number, so that fails here too. The upper bound
        // keeps every cell written below inside the pattern.
        if (length <= 0 || row + length > ModRows) {
            Fail("bad length " + token);
        }
        ModCell& first = pattern.Cells[row][channel];
        // A cut is volume 0 with no note or sample.
        if (pitch == "r") {
            first.Effect = EffectVolume;
            first.Param = 0;
        } else if (pitch != "-") {
            size_t pos = 0;
            int pc = PitchClass(pitch, pos);
            int octave = std::atoi(pitch.c_str() + pos);
            // "A4" becomes 12 * 5 + 9 = 69, the usual MIDI number.
            first.Note = ModNote(12 * (octave + 1) + pc, sample);
            first.Sample = sample;
            // A note of six rows gets vibrato on its rows 2 to 5, counted from 0; shorter notes
            // get none.
            for (int r = 2; length >= 6 && r < length; r++) {
                pattern.Cells[row + r][channel].Effect = EffectVibrato;
                pattern.Cells[row + r][channel].Param = VibratoParam;
            }
        }
        row += length;
    }
}

void WriteDrums(ModPattern& pattern, int channel, const char* rows) {
    std::string text = RowString(rows);
    for (size_t row = 0; row < text.size(); row++) {
        ModCell& cell = pattern.Cells[row][channel];
        int sample = 0, volume = 0;
        switch (text[row]) {
        case 'k':
            sample = SampleKick, volume = 64;
            break;
        case 's':
            sample = SampleSnare, volume = 58;
            break;
        case 'g':
            sample = SampleSnare, volume = 22;
            break;
        case 'h':
            sample = SampleHatClosed, volume = 28;
            break;
        case 'H':
            sample = SampleHatClosed, volume = 44;
            break;
        case 'o':
            sample = SampleHatOpen, volume = 34;
            break;
        case '.':
            // Moves on to the next row, so the cell keeps whatever it held.
            continue;
        default:
            Fail(std::string("bad drum ") + text[row]);
        }
        // Replaces the whole cell, and the volume takes up its only effect slot. An effect meant
        // for this cell has to be written afterwards.
        cell = ModCell{DrumNote, sample, EffectVolume, volume};
    }
}

void WriteBass(ModPattern& pattern, int channel, const char* chords, const char* rows) {
    std::vector<Chord> bars = ParseChords(chords);
    std::string text = RowString(rows);
    for (size_t row = 0; row < text.size(); row++) {
        ModCell& cell = pattern.Cells[row][channel];
        if (text[row] == '.') {
            continue;
        }
        if (text[row] == '-') {
            cell.Effect = EffectVolume, cell.Param = 0;
            continue;
        }
        // C gives 36 and is raised to 48, while A gives 45 and stays.
        int root = 36 + ChordAt(bars, static_cast<int>(row)).Root;
        if (root < 40) {
            root += 12; // keep roots between E2 and D#3
        }
        int offset = text[row] == 'O' ? 12 : text[row] == '5' ? 7 : 0;
        // An unknown character also ends up with offset 0, so only 'R' may pass with it.
        if (text[row] != 'R' && offset == 0) {
            Fail(std::string("bad bass ") + text[row]);
        }
        cell.Note = ModNote(root + offset, SampleBass);
        cell.Sample = SampleBass;
    }
}

void WriteChords(ModPattern& pattern, int channel, TuneSample sample, const char* chords,
                 const char* rows) {
    std::vector<Chord> bars = ParseChords(chords);
    std::string text = RowString(rows);
    bool sounding = false;
    for (size_t row = 0; row < text.size(); row++) {
        ModCell& cell = pattern.Cells[row][channel];
        // Looked up on every row, even silent ones, so each bar covered by `rows` needs a chord.
        const Chord& chord = ChordAt(bars, static_cast<int>(row));
        // The two digits are semitones above the root: 3 and 7 for minor, 4 and 7 for major.
        int param = chord.Minor ? 0x37 : 0x47;
        if (text[row] == 'x') {
            // C gives 48 and is raised to 60; A gives 57 and stays.
            int root = 48 + chord.Root;
            if (root < 57) {
                root += 12; // keep roots between A3 and G#4
            }
            cell.Note = ModNote(root, sample);
            cell.Sample = sample;
            sounding = true;
        } else if (text[row] == '-') {
            cell.Effect = EffectVolume, cell.Param = 0;
            sounding = false;
            continue;
        } else if (text[row] != '.') {
            Fail(std::string("bad chord row ") + text[row]);
        }
        // The arpeggio is repeated on each row while the chord sounds. A '.' held into a new bar
        // takes that bar's minor or major shape but keeps the struck root, so a change of root
        // needs a new 'x'.
        if (sounding) {
            cell.Effect = EffectArpeggio;
            cell.Param = param;
        }
    }
}

// Keeps the cell's note and sample but replaces its effect, be it a drum volume, vibrato or
// arpeggio. Row and channel are not checked, so the caller must keep them within the pattern.
void WriteEffect(ModPattern& pattern, int row, int channel, int effect, int param) {
    pattern.Cells[row][channel].Effect = effect;
    pattern.Cells[row][channel].Param = param;
}
