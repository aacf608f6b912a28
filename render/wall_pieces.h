// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Pieces of the walls repainted from the frame art every play frame, so that what moving
// things painted over them in the previous frame disappears.
#pragma once

#include "gfx/sheet_layout.h"

// The frame art lies in the sheet where it lies on screen: the piece goes back to its
// own place.
void DrawFrameArtPiece(const SheetRect& piece);

// Before the bricks: the left wall's inner edge, the top wall beside the gate and the
// gate at its current opening.
void DrawWallPiecesUnderObjects();

// After the balls: the right wall's inner strip and its foot, over everything so far.
void DrawRightWallOverObjects();
