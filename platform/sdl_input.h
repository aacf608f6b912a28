// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The one translation from SDL's events to the game's input records, used by the real
// seam and by the scripted one, whose queued events are SDL events too.
#pragma once

#include "platform/input_event.h"

#include <SDL.h>

InputEvent TranslateSdlEvent(const SDL_Event& event);

// SDL_GetAppState's bits as the game's focus bits.
uint8_t TranslateAppState(Uint8 appState);
