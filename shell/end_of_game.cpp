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
    KeepPendingReplay();
    SaveSettingsOrShowError();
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
    EndProgramFromPlay();
}
