// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "harness/script_feed.h"

#include "harness/script_state.h"
#include "platform/input_event.h"

ScriptFeedState ScriptFeed;

// Slots of close requests after the recording before a P is sent along with them.
constexpr size_t PauseReleaseAfter = 50;

void ScriptFeedSlot() {
    const std::vector<ScriptFeedFrame>& frames = ScriptFeed.Frames;
    size_t slot = ScriptFeed.Next++;
    if (slot < frames.size()) {
        const ScriptFeedFrame& frame = frames[slot];
        Script.MouseX = frame.MouseX;
        Script.MouseY = frame.MouseY;
        Script.MouseButtons = frame.Buttons;
        Script.AppState = frame.AppState;
        Script.Ticks += frame.WorkMs;
        for (uint32_t e = frame.FirstEvent; e < frame.FirstEvent + frame.EventCount; e++) {
            if (Script.Events.size() < ScriptQueueLimit) {
                ScriptQueueEventAtFrame(Script.Frame, ScriptFeed.Events[e]);
            }
        }
    } else if (slot <= frames.size() + static_cast<size_t>(ScriptFeed.Grace)) {
        Script.AppState = FullFocus;
        if (Script.Events.size() < ScriptQueueLimit) {
            ScriptQueueEventAtFrame(Script.Frame, ScriptQuitEvent());
        }
        // Should a wait drop close requests, a P after a while ends it, and the next
        // close request then reaches the game.
        if (slot >= frames.size() + PauseReleaseAfter &&
            Script.Events.size() + 2 <= ScriptQueueLimit) {
            ScriptQueueEventAtFrame(Script.Frame, ScriptKeyEvent(SDLK_p, SDL_KEYDOWN));
            ScriptQueueEventAtFrame(Script.Frame, ScriptKeyEvent(SDLK_p, SDL_KEYUP));
        }
    } else {
        ScriptFeed.RanOut = true;
        throw ScriptStopped{Script.Frame};
    }
}
