// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// "Brickfire": A minor, 128 beats a minute (speed 6, tempo 128), four bars to a pattern.
// Intro, verse, second verse, chorus twice, a half-time bridge, the verses and choruses
// again and an outro that leads back into the intro when the module loops.
#include "tune_score.h"

#include "score_text.h"

namespace {

// Builds the module's eight patterns from short strings and sets the order they play in. Each
// builder starts from an empty pattern and hands drums, bass, chords and melody to the Write
// functions, each part on its own channel, so the parts do not land on one another. Verse and
// Chorus take tune and chords as parameters, while Intro, Bridge and Outro carry their own.
// WriteTuneScore collects the results, and the order list names them by index, so the two must
// change together.
constexpr int BassChannel = 0, DrumChannel = 1, LeadChannel = 2, ChordChannel = 3;
constexpr int EffectSpeed = 0xF;

// Drum bars.
constexpr const char* Beat = "k.h.s.h.k.k.s.h.";
// A bar is 16 characters, one for each row, so bars can be joined end to end; a bar one character
// short would pull the bars after it a row early.
constexpr const char* BusyBeat = "k.hhs.hhk.khs.hh";
constexpr const char* ChorusBeat = "k.H.s.Hkk.H.s.Ho";
constexpr const char* Fill = "k.h.s.h.k.sgs.ss";
constexpr const char* Roll = "k.s.s.s.ssssssss";

// Bass bars.
constexpr const char* DrivingBass = "R.R.O.R.R.R.O.R.";
constexpr const char* ChorusBass = "R..R..R.O..O..5.";

ModPattern Intro() {
    ModPattern p = EmptyPattern();
    const char* chords = "Am F C G";
    // Both timings use effect F, and a module cell holds one effect, so they go on two channels.
    // Six ticks of 2.5 / 128 s make a row of about 0.117 s; four rows are a beat. The other
    // patterns rely on these values.
    WriteEffect(p, 0, LeadChannel, EffectSpeed, 6);
    WriteEffect(p, 0, BassChannel, EffectSpeed, 128);
    WriteChords(p, ChordChannel, SampleArp, chords, "x.x.x.x.x.x.x.x.");
    WriteDrums(p, DrumChannel,
               "k...h...k...h... k...h...k...h.hh k.h.k.h.k.h.k.h. k.h.s.h.k.h.s.ss");
    WriteBass(p, BassChannel, chords,
              "R............... R............... R.......R....... R...R...R.R.O.R.");
    WriteMelody(p, LeadChannel, SampleLead, "-:56 D5:2 C5:2 B4:2 G4:2");
    return p;
}

ModPattern Verse(const char* melody, const char* chords, const char* beat, const char* lastBar,
                 TuneSample chordSample, const char* chordRows) {
    ModPattern p = EmptyPattern();
    // The first operand must be a std::string, because two plain char pointers cannot be added.
    std::string drums = std::string(beat) + beat + beat + lastBar;
    WriteDrums(p, DrumChannel, drums.c_str());
    WriteBass(p, BassChannel, chords, DrivingBass);
    WriteChords(p, ChordChannel, chordSample, chords, chordRows);
    WriteMelody(p, LeadChannel, SampleLead, melody);
    return p;
}

// Each line is one bar whose lengths add up to 16, here 4 + 2 + 2 + 2 + 2 + 2 + 2. Make up for a
// changed length within its bar, or the later bars slip off their chords.
constexpr const char* VerseTune = "A4:4 C5:2 E5:2 D5:2 C5:2 B4:2 C5:2 "
                                  "A4:6 F4:2 A4:2 C5:2 F5:4 "
                                  "E5:4 G5:2 E5:2 D5:2 C5:2 D5:2 E5:2 "
                                  "D5:8 B4:4 G4:4";

constexpr const char* SecondVerseTune = "A4:4 C5:2 E5:2 A5:4 G5:2 E5:2 "
                                        "F5:4 E5:2 D5:2 C5:4 A4:4 "
                                        "B4:2 C5:2 D5:4 G5:4 F5:2 D5:2 "
                                        "E5:6 D5:2 B4:4 G#4:4";

ModPattern Chorus(const char* melody, const char* chords) {
    ModPattern p = EmptyPattern();
    std::string drums = std::string(ChorusBeat) + ChorusBeat + ChorusBeat + Fill;
    WriteDrums(p, DrumChannel, drums.c_str());
    WriteBass(p, BassChannel, chords, ChorusBass);
    WriteChords(p, ChordChannel, SampleArp, chords, "x.xxx.xxx.xxx.xx");
    WriteMelody(p, LeadChannel, SampleLead, melody);
    return p;
}

constexpr const char* ChorusTune = "A5:3 G5:3 F5:2 E5:2 F5:2 A5:4 "
                                   "G5:3 F5:3 D5:2 B4:2 D5:2 G5:4 "
                                   "E5:3 D5:3 B4:2 G4:2 B4:2 E5:4 "
                                   "A4:2 B4:2 C5:2 E5:2 A5:8";

// The closing bar leans on G#5, the third of the E chord, where the first chorus settles on A5.
constexpr const char* SecondChorusTune = "A5:3 G5:3 F5:2 E5:2 F5:2 A5:4 "
                                         "B5:3 A5:3 G5:2 D5:2 G5:2 B5:4 "
                                         "G5:3 E5:3 C5:2 G4:2 C5:2 E5:4 "
                                         "G#5:2 A5:2 B5:4 G#5:2 E5:2 D5:2 B4:2";

ModPattern Bridge() {
    ModPattern p = EmptyPattern();
    const char* chords = "Dm Am F E";
    // The s falls once a bar, on row 8, where Beat has it on rows 4 and 12; the pace feels halved
    // with no change of speed.
    const char* halfTime = "k.h.h.h.s.h.h.h.";
    std::string drums = std::string(halfTime) + halfTime + halfTime + Roll;
    WriteDrums(p, DrumChannel, drums.c_str());
    WriteBass(p, BassChannel, chords, "R.......R...O...");
    WriteChords(p, ChordChannel, SamplePad, chords, "x...............");
    WriteMelody(p, LeadChannel, SampleLead,
                "F5:8 E5:4 D5:4 E5:12 C5:4 D5:8 F5:4 A5:4 G#5:8 E5:4 B4:4");
    return p;
}

ModPattern Outro() {
    ModPattern p = EmptyPattern();
    const char* chords = "Am F G Am";
    std::string drums = std::string(Beat) + Beat + Beat + "k...s...k...s.s.";
    WriteDrums(p, DrumChannel, drums.c_str());
    WriteBass(p, BassChannel, chords,
              "R.R.O.R.R.R.O.R. R.R.O.R.R.R.O.R. R.R.O.R.R.R.O.R. R.......R...-...");
    WriteChords(p, ChordChannel, SampleArp, chords,
                "x.x.x.x.x.x.x.x. x.x.x.x.x.x.x.x. x.x.x.x.x.x.x.x. x...............");
    WriteMelody(p, LeadChannel, SampleLead,
                "A5:4 E5:4 C5:4 B4:4 A4:4 C5:4 F5:8 D5:4 B4:4 G4:4 D5:4 C5:2 B4:2 A4:8 r:4");
    return p;
}

} // namespace

void WriteTuneScore(ModSong& song) {
    song.Patterns = {
        Intro(),
        Verse(VerseTune, "Am F C G", Beat, Beat, SampleArp, "x.x.x.x.x.x.x.x."),
        Verse(SecondVerseTune, "Am F G E", Beat, Fill, SampleArp, "x.x.x.x.x.x.x.x."),
        Chorus(ChorusTune, "F G Em Am"),
        Chorus(SecondChorusTune, "F G C E"),
        Bridge(),
        Verse(VerseTune, "Am F C G", BusyBeat, BusyBeat, SamplePad, "x.......x......."),
        Outro(),
    };
    // Entries are indices into Patterns, and 2, 3 and 4 are used twice rather than stored twice.
    // Eleven entries of 64 rows, 7.5 s each, last 82.5 s.
    song.Order = {0, 1, 2, 3, 4, 5, 6, 2, 3, 4, 7};
}
