#include "shell/end_of_game.h"

#include "game/game_state.h"
#include "gfx/screen.h"
#include "gfx/text.h"
#include "platform/input.h"
#include "shell/high_score_display.h"
#include "shell/name_entry.h"
#include "store/settings.h"

// The score and level the title showed before a demo or an abandoned game.
static void RestoreTitleFigures() {
    FullRedraw = 1;
    GameState.Score = GameState.SavedScore;
    LevelIndex = GameState.SavedLevel;
    DrawNumber(GameState.Score, 256, 120, 5, false);
    DrawNumber(GameState.Lives, 266, 164, 2, false);
    DrawNumber(LevelIndex, 266, 208, 2, false);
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
    RunNameEntry();
    RunHighScoreDisplay();
    FullRedraw = 1;
    if (SaveSettings() != 0) {
        // The table stays in memory; the next save tries again.
        DrawText("SAVE ERROR", 80, 120);
        SDL_Flip(Screen);
        WaitForKey(0);
    }
}
