#include "shell/end_of_game.h"

#include "game/game_state.h"
#include "render/status_display.h"
#include "shell/game_recording.h"
#include "shell/high_score_display.h"
#include "shell/name_entry.h"
#include "shell/quit.h"
#include "store/settings.h"

// The score and level the title showed before a demo or an abandoned game.
static void RestoreTitleFigures() {
    FullRedraw = 1;
    GameState.Score = GameState.SavedScore;
    LevelIndex = GameState.SavedLevel;
    DrawPanelFigures();
    GameState.DemoMode = 0;
}

void RunEndOfGame() {
    if (GameState.DemoMode || GameState.QuitRequested) {
        RestoreTitleFigures();
        return;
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
    FullRedraw = 1;
    KeepPendingReplay();
    SaveSettingsOrShowError();
}
