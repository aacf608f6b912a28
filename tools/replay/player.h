// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Replays a recording through the real program, headless: start-up, then the outer loop,
// on the scripted platform and SDL's dummy drivers, with the recording's input fed frame
// by frame and a window-close request after its last frame.
#pragma once

#include "store/recording.h"

#include <cstdint>
#include <string>
#include <vector>

struct ReplayOptions {
    std::string ContentDir; // holds quenvarix.dat and data/; empty: the current directory
    std::string WorkDir;    // run here (its settings file is replaced); empty: a scratch copy
    bool ScreenChecksums = false;
    bool CheckInvariants = false;
    int Grace = 1500; // input frames after the recording's end before the run is cut short
    // Pictures: the screen once K frames are presented, for each K in ShotFrames, saved as
    // ShotDir/frame-KKKKKK.png (8-bit RGB). Nothing is saved while ShotDir is empty.
    std::string ShotDir;
    std::vector<int> ShotFrames;
    // With ShotDir: also what the present put on the display (the picture converted and
    // enlarged, as a window shows it), as ShotDir/display-KKKKKK.png.
    bool ShotDisplay = false;
    // A settings file whose high-score table replaces the default one; empty: the default.
    std::string ScoresFile;
};

struct ReplaySound {
    int Frame;        // frames presented before the call
    std::string Call; // "PlayChannel" for an effect, else the music call
    std::string Name; // the file
};

struct ReplayResult {
    std::vector<uint64_t> States;  // [k]: StateChecksum once k frames are presented
    std::vector<uint64_t> Screens; // [k]: ScreenChecksum likewise, when asked for
    uint64_t FinalState = 0;       // when the program has ended
    uint64_t FinalScreen = 0;
    uint64_t SoundChecksum = 0; // over the frames, calls and names of Sounds
    int Frames = 0;             // frames presented in all
    int ExitStatus = 0;         // the program's exit status
    bool Ended = false;         // the program ended by itself
    std::string Failure;        // why the run could not start or was cut short
    int ViolationFrame = -1;    // the first frame after which an invariant failed
    std::string Violation;
    std::vector<ReplaySound> Sounds; // every audio call after the mixer set-up
    int ShotsWritten = 0;            // pictures saved
};

// Runs the recording. Returns true when the program started and ended by itself, with no
// invariant broken (when checked); otherwise false with Failure or Violation set.
bool RunReplay(const Recording& recording, const ReplayOptions& options, ReplayResult* result);

// Plays a kept game back as the game binary does on its table page, headless: start-up
// with the recording's options and table, then the playback alone (frame 0 is the screen
// after start-up). Returns true when the game played to its end exactly as recorded
// (every checkpoint the same); otherwise false with Failure (or Violation) set.
bool RunKeptGame(const GameRecording& recording, const ReplayOptions& options,
                 ReplayResult* result);
