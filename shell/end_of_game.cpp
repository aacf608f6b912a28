// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/end_of_game.h"

#include "game/game_state.h"
#include "game/program_steps.h"
#include "platform/input_log.h"
#include "render/status_display.h"
#include "shell/game_recording.h"
#include "shell/high_score_display.h"
#include "shell/name_entry.h"
#include "shell/program_exit.h"
#include "shell/quit.h"
#include "store/settings.h"

// The score and level the title showed before a demo or an abandoned game.
static void RestoreTitleFigures() {
    RestoreTitleScore();
    DrawPanelFigures();
}

// A player's score that qualifies takes its place in the table (EntrySlot), its recording
// pending for the save; false for a demo or a score that does not qualify, which leave the
// table and the file as they were.
static bool InsertQualifyingEntry() {
    if (GameState.DemoMode) {
        return false; // a demo never enters the table
    }
    int slot = QualifyingSlot(GameState.Score);
    if (slot < 0) {
        return false;
    }
    EntrySlot = slot;
    InsertHighScore(EntrySlot, GameState.Score);
    SetPendingReplaySlot(EntrySlot);
    return true;
}

// A replay that reaches a point where the program ends has been shown to its end (or
// differs there): it stops, and enters and saves nothing.
static void StopPlaybackAtProgramEnd() {
    if (InputLog.Mode == InputLogPlayback) {
        StopPlayback(PlaybackFinished() ? PlaybackAtGameEnd : PlaybackDiffers);
    }
}

void EnterHighScore() {
    if (!InsertQualifyingEntry()) {
        return;
    }
    RunNameEntry();
    RunHighScoreDisplay();
    RequestFullRedraw();
    SaveSettingsOrShowError();
}

void EnterHighScoreOnClose() {
    EndGameRecording();
    if (InputLog.Mode == InputLogPlayback || !InsertQualifyingEntry()) {
        return; // a replay enters nothing
    }
    // The name an Escape at once would keep: naming starts on "A".
    HighScoreTable[EntrySlot].Name[0] = 'A';
}

void RunEndOfGame() {
    // Guard: a game abandoned with Escape would throw away a score that enters the table.
    EnterHighScore();
    if (GameState.DemoMode || GameState.QuitRequested) {
        RestoreTitleFigures();
    }
}

void EndProgramAfterEscape() {
    StopPlaybackAtProgramEnd();
    EndGameRecording(); // the game ends here, before the naming
    // Guard: Escape at the launch wait would end the program with a qualifying score unsaved.
    EnterHighScore();
    EndProgramSaving();
}

void EndProgramFromPlay() {
    // Guard: a replay must not save the table it was given or end the program.
    StopPlaybackAtProgramEnd();
    // Guard: a window closed in play would lose a score that enters the table, and the
    // options changed since the last save.
    EnterHighScoreOnClose();
    EndProgramSaving();
}
