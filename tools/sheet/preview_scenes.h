// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Review scenes built from the sheet: a play screen, the title screen and
// the high-score table.
#pragma once

#include "tools/sheet/preview_screen.h"

// A play screen of level index `level` (its tint, background and hazard look).
void ComposePlay(PreviewScreen& screen, int level);
void ComposeTitle(PreviewScreen& screen);
// The high-score table over a background, with a line of easily confused letters.
void ComposeScores(PreviewScreen& screen);
