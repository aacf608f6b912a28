// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Hit tests of the mouse against logical rectangles (buttons, option rows).
#pragma once

// True when the last read mouse position lies strictly inside the logical rectangle; at
// 640 x 480 the rectangle is doubled first.
bool MouseInRect(int x, int y, int w, int h);
