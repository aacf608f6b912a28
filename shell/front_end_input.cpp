// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/front_end_input.h"

#include <cstdio>

#include "game/game_state.h"
#include "game/program_steps.h"
#include "gfx/hit_test.h"
#include "gfx/screen.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/front_end_state.h"
#include "shell/options_screen.h"
#include "shell/program_exit.h"
#include "shell/quit.h"
#include "shell/replay_playback.h"
#include "shell/title_screen.h"
#include "store/settings.h"

// Leaving from the front end, by Escape or by closing the window: the options changed
// here are kept either way.
// Guard: a window closed on the front end would lose the options changed on it.
[[noreturn]] static void Leave() {
    SaveSettingsOnQuit();
    EndProgram(0);
}

// W: the full-screen option flipped and the screen shown as it now says, the picture kept.
// A mode that cannot be set is given up and the option goes back; only when no display can
// be opened at all does the program end, as it would at start-up.
static void SwitchFullScreen() {
    const int32_t previous = GameSettings.FullScreen;
    GameSettings.FullScreen = FlipOption(previous);
    const int shown = ShowFullScreen(GameSettings.FullScreen);
    if (shown > 0) {
        GameSettings.FullScreen = previous;
    } else if (shown < 0) {
        std::printf("Unable to set videoscreen: %s\n", SDL_GetError());
        std::fflush(stdout);
        EndProgram(1);
    }
}

static void TakeKey(InputKey key) {
    switch (key) {
    case KeyC:
        FrontEnd.StartAnim = 1;
        ArmWarpCheat();
        break;
    case KeyD:
        ShowStatistics();
        break;
    case KeyW:
        // Guard: a W that left the setting alone would show and save a mode not on screen.
        SwitchFullScreen();
        PlatformShowCursor(0);
        break;
    case KeyEscape:
        Leave();
    default:
        // Keys 1-8 in the idle cycle: the game of that table entry, watched again; one
        // that cannot be shown is marked on the table, which comes up for the table
        // page's time to show it.
        if (key >= '1' && key <= '8' && FrontEnd.Screen != FrontOptions &&
            FrontEnd.StartAnim == 0 && !AskForReplay(key - '1')) {
            FrontEnd.RefusalFrames = ScreenPeriodFrames;
        }
        break;
    }
}

#ifdef __EMSCRIPTEN__
// A recording dropped on the web page waits here until the front end is idle.
static void TakeDroppedRecording() {
    const char* const dropped = "/dropped/recording.qvr";
    const char* const watched = "/dropped/watched.qvr";
    if (FrontEnd.Screen != FrontOptions && FrontEnd.StartAnim == 0 && !ReplayRequested() &&
        std::rename(dropped, watched) == 0) {
        AskForReplayOfFile(watched);
    }
}
#endif

void TakeFrontEndInput() {
    FrontEnd.Hover = NoItem;
    FrontEnd.ClickPending = false;
#ifdef __EMSCRIPTEN__
    TakeDroppedRecording();
#endif
    InputEvent event;
    if (PlatformPollEvent(&event)) {
        FrontEnd.IdleFrames = 0;
        // Guard: the key's own release (or the pointer moving) would take the refusal
        // away before it is seen; only a press ends it early.
        if (event.Type == InputKeyDown || event.Type == InputButtonDown) {
            FrontEnd.RefusalFrames = 0;
        }
        switch (event.Type) {
        case InputKeyDown:
            TakeKey(event.Key);
            break;
        case InputQuit:
            Leave();
        case InputButtonDown:
            // A click on the table or the credits only brings the title back: it must not
            // also press the button that happens to lie under the pointer there.
            if (event.Button == LeftButton && FrontEnd.Screen != FrontHighScores &&
                FrontEnd.Screen != FrontCredits) {
                FrontEnd.ClickPending = true;
            }
            break;
        default:
            break;
        }
    }
    FrontEnd.IdleFrames += 1;
}

void ChooseFrontScreen() {
    FrontEndRecord& f = FrontEnd;
    if (f.IdleFrames == DemoIdleFrames) {
        ChooseDemoGame();
    }
    if (f.OptionsAnim > ChoiceFrames) {
        f.Screen = FrontOptions;
        if (f.OkAnim > ChoiceFrames) {
            f.OkAnim = 0;
            f.OptionsAnim = 0;
            f.Screen = FrontTitle;
#ifdef __EMSCRIPTEN__
            // A page is closed without a quit: the options are kept as they are left.
            SaveSettingsOrShowError();
#endif
        }
        return;
    }
    if (f.RefusalFrames > 0) {
        f.RefusalFrames--;
        f.Screen = FrontHighScores;
        return;
    }
    switch (f.IdleFrames / ScreenPeriodFrames % 4) {
    case 2:
        f.Screen = FrontHighScores;
        break;
    case 3:
        f.Screen = FrontCredits;
        break;
    default:
        f.Screen = FrontTitle;
        break;
    }
}

void DecideTitle() {
    FrontEndRecord& f = FrontEnd;
    ReadMouse();
    if (MouseInRect(TitleOptionsX, TitleOptionsY, TitleButtonW, TitleButtonH)) {
        f.Hover = OptionsButton;
    } else if (MouseInRect(TitleStartX, TitleStartY, TitleButtonW, TitleButtonH)) {
        f.Hover = StartButton;
    }
    if (f.ClickPending) {
        if (f.Hover == StartButton) {
            f.StartAnim = 1;
        } else if (f.Hover == OptionsButton) {
            f.OptionsAnim = 1;
            f.OkAnim = 0;
        }
    }
    if (f.StartAnim != 0) {
        f.StartAnim++;
    }
    if (f.OptionsAnim != 0) {
        f.OptionsAnim++;
    }
}

void DecideOptions() {
    FrontEndRecord& f = FrontEnd;
    ReadMouse();
    for (int row = 1; row <= OptionRows && f.Hover == NoItem; row++) {
        if (MouseInRect(OptionRowX, OptionRowY(row), OptionRowW, OptionRowH)) {
            f.Hover = OptionRowItem(row);
        }
    }
    if (f.Hover == NoItem && MouseInRect(OptionOkX, OptionOkY, OptionOkW, OptionOkH)) {
        f.Hover = OkButton;
    }
    if (f.ClickPending) {
        if (f.Hover >= FirstOptionRow && f.Hover <= LastOptionRow) {
            ToggleOption(OptionRowOf(f.Hover));
        } else if (f.Hover == OkButton) {
            f.OkAnim = 1;
        }
    }
    if (f.OkAnim != 0) {
        f.OkAnim++;
    }
}
