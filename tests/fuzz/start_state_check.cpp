// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tests/fuzz/start_state_check.h"

#include "game/game_snapshot.h"
#include "gfx/screen.h"
#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"
#include "harness/frame_watch.h"
#include "harness/invariants.h"
#include "harness/script.h"
#include "platform/input_log.h"
#include "shell/play_loop.h"
#include "shell/program_exit.h"
#include "shell/reset_all.h"
#include "store/recording.h"
#include "store/settings.h"

#include <SDL.h>
#include <cstdlib>
#include <string>

namespace {

// The dummy screen and a blank sheet: the drawing runs, unseen.
void OpenPlayScreen() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    OpenScreen(0, 0);
    if (!SpriteSheet) {
        SpriteSheet =
            SDL_CreateRGBSurface(SDL_SWSURFACE, SheetMinWidth, SheetMinHeight, 8, 0, 0, 0, 0);
        SDL_FillRect(SpriteSheet, nullptr, SheetColourKey);
        SDL_SetColorKey(SpriteSheet, SDL_SRCCOLORKEY, SheetColourKey);
    }
}

std::string Failure;

} // namespace

const char* PlayFromStartState(const std::vector<uint32_t>& words, int frames) {
    ResetAllState();
    ScriptReset();
    ResetFrameWatch();
    GameSettings = DefaultSettings;
    OpenPlayScreen();
    GameSnapshot start;
    for (int i = 0; i < GameSnapshotWords; i++) {
        start.Words[i] = words[static_cast<size_t>(i)];
    }
    RestoreGameSnapshot(start);
    // Escape ends the level-choice screen when the cheat is armed (and is dropped by the
    // level set-up otherwise); a click launches the ball; the pointer then sweeps.
    ScriptQueueEventAtFrame(0, ScriptKeyEvent(SDLK_ESCAPE));
    ScriptQueueEventAtFrame(3, ScriptClickEvent());
    for (int frame = 0; frame < frames; frame++) {
        ScriptMouseAtFrame(frame, 16 + (frame * 3) % 200, 150);
    }
    Script.StopAtFrame = frames;
    WatchInvariants(true);
    const char* violation = nullptr;
    try {
        RunGame();
    } catch (const ScriptStopped&) {
    } catch (const ProgramExit&) {
    }
    // The invariants hold from the first play frame on; a game that ends at once (its
    // quit flag set) plays none.
    if (Script.Frame == 0) {
        violation = nullptr;
    } else if (FirstViolation()) {
        Failure =
            std::string("frame ") + std::to_string(FirstViolationFrame()) + ": " + FirstViolation();
        violation = Failure.c_str();
    } else if (const char* fault = CheckGameInvariants()) {
        Failure = fault;
        violation = Failure.c_str();
    }
    WatchInvariants(false);
    if (InputLog.Mode != InputLogIdle) {
        StopInputLog();
    }
    Script.StopAtFrame = 0;
    return violation;
}

const char* CheckStartStateInput(const uint8_t* data, size_t size) {
    if (size % 4 != 0) {
        return nullptr; // no start state: a file holds whole words
    }
    std::vector<uint32_t> words(size / 4);
    for (size_t i = 0; i < words.size(); i++) {
        words[i] = data[4 * i] | data[4 * i + 1] << 8 | data[4 * i + 2] << 16 |
                   static_cast<uint32_t>(data[4 * i + 3]) << 24;
    }
    if (!CheckStartState(words.data(), words.size()).empty()) {
        return nullptr; // refused, with its message
    }
    return PlayFromStartState(words, 2);
}
