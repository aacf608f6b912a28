// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Playing a kept game back in the window: from the level banner to the game's end, with
// "REPLAY" in the banner's place, through the real loops fed from the recording. The
// player's own state, options and table are put back afterwards, whatever happened.
#pragma once

#include "store/recording.h"

enum ReplayOutcome {
    ReplayWatched,  // the game played to its end exactly as recorded
    ReplayEnded,    // the player's key or click ended it
    ReplayClosed,   // the window was closed during it
    ReplayDiffers,  // the game went another way than the recording ("REPLAY DIFFERS")
    ReplayUnusable, // the recording does not fit this program (its start state)
};

constexpr int ReplayDiffersFrames = 100; // the notice shows two seconds, or until a key

// Plays the recording back. The frame art and the panel are drawn again for it and after.
ReplayOutcome PlayGameRecording(const GameRecording& recording);

// The front end's key for entry `slot` (0-7): its recording is read and checked, and the
// replay follows the front end (true); a recording that cannot be shown is marked
// "NO REPLAY" on the table and nothing else changes (false).
bool AskForReplay(int slot);
#ifdef __EMSCRIPTEN__
// The web page's dropped recording at path, asked for as AskForReplay asks for an entry's.
bool AskForReplayOfFile(const char* path);
#endif
// True when the front end has asked for a replay.
bool ReplayRequested();
// Plays the requested replay and forgets it; a window close ends the program.
void WatchRequestedReplay();

void ResetReplayPlaybackState();
