#include "shell/quit.h"

#include "game/game_state.h"
#include "gfx/screen.h"
#include "gfx/text.h"
#include "platform/display.h"
#include "platform/input.h"
#include "store/settings.h"

void SaveSettingsOrShowError() {
    if (SaveSettings() != 0) {
        DrawText("SAVE ERROR", 80, 120);
        PresentDisplay();
        WaitForKey(0);
    }
}

void SaveSettingsOnQuit() {
    GameState.QuitRequested = 1;
    SaveSettingsOrShowError();
}
