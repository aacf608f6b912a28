// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Writes text into the sheet with the glyph shapes, in the styles the art needs.
#pragma once

#include "tools/sheet/canvas.h"

enum TextStyle {
    TextEngraved, // cut into a panel: gold letters with a dark upper and a light lower rim
    TextBright,   // white to pale gold with a dark drop shadow
};

// Writes text at logical (lx, ly) in one copy, 8 logical pixels per character, the
// letters 6 x 10 logical pixels (Scale2x of the hand-drawn shapes, once more at the fine
// copy).
void PaintText(const Pen& pen, const char* text, int lx, int ly, TextStyle style);
