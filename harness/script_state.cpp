// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "harness/script_state.h"

#include <algorithm>

// Holds the script that the scripted platform plays from and fills its pending lists. Queued
// events, mouse moves and focus changes wait here until polls and frame ends take the due ones
// from the front, so every insertion has to keep its list sorted.
ScriptState Script;

// Events are kept in the order they become due: by frame, then by tick, then as queued.
static void Insert(const ScriptEvent& entry) {
    // upper_bound places an equal entry last, so a key's press and release queued for one frame
    // stay in order. An event for tick 500 has frame 0 and sorts ahead of one for frame 3, which
    // waits behind it because polls look only at the front.
    auto later = std::upper_bound(Script.Events.begin(), Script.Events.end(), entry,
                                  [](const ScriptEvent& a, const ScriptEvent& b) {
                                      return a.AtFrame != b.AtFrame ? a.AtFrame < b.AtFrame
                                                                    : a.AtTick < b.AtTick;
                                  });
    Script.Events.insert(later, entry);
}

void ScriptQueueEvent(Uint32 atTick, const SDL_Event& event) {
    // Frame 0 is reached from the start, which leaves the tick alone to decide.
    Insert({atTick, 0, event});
}

void ScriptQueueEventAtFrame(int frame, const SDL_Event& event) {
    Insert({0, frame, event});
}

SDL_Event ScriptKeyEvent(SDLKey key, Uint8 type) {
    SDL_Event event = {};
    event.type = type;
    event.key.type = type;
    // A type other than SDL_KEYDOWN counts as released.
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event ScriptClickEvent(int button) {
    SDL_Event event = {};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.type = SDL_MOUSEBUTTONDOWN;
    // The event's own position stays 0, 0; the pointer is scripted through ScriptMouseAtFrame.
    event.button.button = static_cast<Uint8>(button);
    event.button.state = SDL_PRESSED;
    return event;
}

SDL_Event ScriptMotionEvent() {
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.type = SDL_MOUSEMOTION;
    return event;
}

SDL_Event ScriptQuitEvent() {
    SDL_Event event = {};
    event.type = SDL_QUIT;
    return event;
}

void ScriptQueueKey(Uint32 atTick, SDLKey key, Uint8 type) {
    ScriptQueueEvent(atTick, ScriptKeyEvent(key, type));
}

void ScriptQueueQuit(Uint32 atTick) {
    ScriptQueueEvent(atTick, ScriptQuitEvent());
}

void ScriptQueueClick(Uint32 atTick, int button) {
    ScriptQueueEvent(atTick, ScriptClickEvent(button));
}

void ScriptQueueMotion(Uint32 atTick) {
    ScriptQueueEvent(atTick, ScriptMotionEvent());
}

void ScriptMouseAtFrame(int frame, int x, int y, Uint8 buttons) {
    ScriptMouse entry = {frame, x, y, buttons};
    // Entries for one frame keep their queued order and are applied in turn, so the last wins: x
    // 10 then x 40 at frame 5 leaves the mouse at 40.
    auto later = std::upper_bound(
        Script.MouseTimeline.begin(), Script.MouseTimeline.end(), entry,
        [](const ScriptMouse& a, const ScriptMouse& b) { return a.AtFrame < b.AtFrame; });
    Script.MouseTimeline.insert(later, entry);
}

void ScriptFocusAtFrame(int frame, Uint8 appState) {
    ScriptFocus entry = {frame, appState};
    auto later = std::upper_bound(
        Script.FocusTimeline.begin(), Script.FocusTimeline.end(), entry,
        [](const ScriptFocus& a, const ScriptFocus& b) { return a.AtFrame < b.AtFrame; });
    Script.FocusTimeline.insert(later, entry);
}

std::vector<AudioCall> ScriptAudioCalls(std::string_view call) {
    // Copies the entries but not their text: Name still views storage that the platform reuses for
    // later loads.
    std::vector<AudioCall> out;
    for (const AudioCall& a : Script.Audio) {
        if (a.Call == call) {
            out.push_back(a);
        }
    }
    return out;
}
