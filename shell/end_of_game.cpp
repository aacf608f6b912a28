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

void EnterHighScore() {
    if (GameState.DemoMode) {
        return; // a demo never enters the table
    }
    int slot = QualifyingSlot(GameState.Score);
    if (slot < 0) {
        return; // the table and the file stay as they were
    }
    EntrySlot = slot;
    InsertHighScore(EntrySlot, GameState.Score);
    SetPendingReplaySlot(EntrySlot);
    RunNameEntry();
    RunHighScoreDisplay();
    RequestFullRedraw();
    SaveSettingsOrShowError();
}

void EnterHighScoreOnClose() {
    EndGameRecording();
    if (GameState.DemoMode || InputLog.Mode == InputLogPlayback) {
        return; // a demo never enters the table, and a replay enters nothing
    }
    int slot = QualifyingSlot(GameState.Score);
    if (slot < 0) {
        return;
    }
    // The name an Escape at once would keep: naming starts on "A".
    EntrySlot = slot;
    InsertHighScore(EntrySlot, GameState.Score);
    HighScoreTable[EntrySlot].Name[0] = 'A';
    SetPendingReplaySlot(EntrySlot);
}

void RunEndOfGame() {
    // Guard: a game abandoned with Escape would throw away a score that enters the table.
    EnterHighScore();
    if (GameState.DemoMode || GameState.QuitRequested) {
        RestoreTitleFigures();
    }
}

void EndProgramAfterEscape() {
    // A replay of a game that ended here has reached its end: it enters nothing.
    if (InputLog.Mode == InputLogPlayback) {
        StopPlayback(PlaybackFinished() ? PlaybackAtGameEnd : PlaybackDiffers);
    }
    EndGameRecording(); // the game ends here, before the naming
    // Guard: Escape at the launch wait would end the program with a qualifying score unsaved.
    EnterHighScore();
    EndProgramSaving();
}

void EndProgramFromPlay() {
    // Guard: a replay must not save the table it was given or end the program. A game
    // closed here ends here: a replay that has reached the log's end has shown it all.
    if (InputLog.Mode == InputLogPlayback) {
        StopPlayback(PlaybackFinished() ? PlaybackAtGameEnd : PlaybackDiffers);
    }
    // Guard: a window closed in play would lose a score that enters the table, and the
    // options changed since the last save.
    EnterHighScoreOnClose();
    EndProgramSaving();
}
