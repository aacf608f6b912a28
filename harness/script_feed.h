// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// A recording's input for the scripted platform, fed one frame slot at a time: the first
// slot by whoever starts the run, then one after every frame and one for every further
// 20 ms that a wait goes on without a frame. After the last recorded slot the window
// regains the focus and is closed, once in every slot, until the program ends or Grace
// slots have passed; then the run is cut short (ScriptStopped, with RanOut set).
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

struct ScriptFeedFrame {
    int MouseX, MouseY;
    Uint8 Buttons;       // SDL_BUTTON masks
    Uint8 AppState;      // SDL_GetAppState bits
    Uint32 WorkMs;       // virtual time the frame's work takes before the pacer runs
    uint32_t FirstEvent; // into ScriptFeedState::Events
    uint32_t EventCount;
};

struct ScriptFeedState {
    bool On = false;
    std::vector<ScriptFeedFrame> Frames;
    std::vector<SDL_Event> Events;
    int Grace = 0;       // slots of close requests after the last frame
    size_t Next = 0;     // the next slot to feed
    bool RanOut = false; // the program did not end within Grace slots
};

extern ScriptFeedState ScriptFeed;

// Like SDL's own queue, which holds 127 events, a full queue drops new ones.
constexpr size_t ScriptQueueLimit = 127;

// Feeds the next slot (see above).
void ScriptFeedSlot();
