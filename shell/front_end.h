// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The front end: the title entry and the loop of the title, high-score, credits and
// options screens, until a game or a demo follows. Its state: shell/front_end_state.h.
#pragma once

#include "shell/front_end_state.h"

// Resets the counters and the scroll, shows the cursor, tints the sheet for level 0 and
// redraws the right and top walls into both buffers.
void EnterTitle();

// One frame of the front end: one event, the background, the chosen screen, PaceFrame.
void RunFrontEndFrame();

// The title entry, then frames until START (or the c key) has collapsed, the idle demo is
// due or a key 1-8 has asked for a replay. Escape and a window close end the program after saving
// the settings.
void RunFrontEnd();
