// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Recording a player's game as it is played, and keeping it with the high-score entry it
// makes. The seam logs what it hands the game; this adds the state the game starts from
// and the state checksum of every 50th play frame.
#pragma once

// At the start of a player's game (not a demo, not a replay): the start state, then the
// seam's log is on.
void BeginGameRecording();

// At the game's end: the log stops (the recording waits for the end-of-game step).
void EndGameRecording();

// After every play frame: every 50th adds the state checksum to the log, or during a
// playback checks it against the recorded one.
void NoteGameCheckpoint();

// The end-of-game step's new entry at `slot`: its recording is kept when it is saved; the
// table shown meanwhile already marks the entries as they will be.
void SetPendingReplaySlot(int slot);

// Every save of the table: with the recording of the new entry, if one is pending, written
// first under the table's lock (store/replay_files.h); the table's replay marks are
// scanned again. Returns SaveSettings' result.
int SaveScoresWithPendingReplay();

void ResetGameRecordingState();
