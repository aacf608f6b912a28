// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The status panel's figures, the banners over the playfield, the statistics line, and
// the pieces of the full redraw at the end of a play frame.
#pragma once

#include <cstdint>

// The panel figures in the small digits, where the panel shows them: the score in 5
// digits, the lives in 2, and in 2 the level number (or LevelIndex itself, where the whole
// panel is redrawn outside play).
void DrawScoreFigure();
void DrawLivesFigure();
void DrawLevelFigure(int32_t value);

// All three, the level figure given LevelIndex itself: at start-up, a game start, a mode
// change and the hand-back after a demo or an abandoned game.
void DrawPanelFigures();

// The score when it changed, the lives when they changed (the extra life is given just
// before), the one banner that applies, and the statistics line.
void DrawStatus();

// The full redraw after a game start or an exit through the door: the right wall whole,
// into the buffer the next present shows, and the sheet tinted again in the current
// level's colour.
void DrawRightWallWhole();
void TintForLevel();
