// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "render/wall_pieces.h"

#include "game/game_state.h"
#include "gfx/blit.h"
#include "gfx/sprite_sheet.h"

void DrawFrameArtPiece(const SheetRect& piece) {
    BlitScaled(SpriteSheet, piece.X, piece.Y, piece.W, piece.H, piece.X, piece.Y);
}

void DrawWallPiecesUnderObjects() {
    DrawFrameArtPiece(LeftWallInnerEdge);
    DrawFrameArtPiece(GateLeftPiece);
    DrawFrameArtPiece(GateRightPiece);
    // GateFrame 0 is the frame art's own gate; an opening gate shows a window further down.
    const SheetRect& g = TopGate;
    BlitScaled(SpriteSheet, g.X, g.Y, g.W, g.H, g.X, g.Y + GameState.GateFrame);
}

void DrawRightWallOverObjects() {
    DrawFrameArtPiece(RightWallOverField);
    DrawFrameArtPiece(RightWallFootOverField);
}
