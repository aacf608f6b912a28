// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/debris.h"

#include "game/game_state.h"
#include "game/sound_effects.h"
#include "levels/brick_codes.h"

#include <algorithm>

namespace {

// Closes the gap by shifting the later pieces down one slot, so their order stays. A reference to
// the removed slot then shows its successor, or a stale copy if it was the last.
void RemoveDebris(int index) {
    for (int i = index + 1; i < GameState.DebrisCount; i++) {
        GameState.Debris[i - 1] = GameState.Debris[i];
    }
    GameState.DebrisCount--;
}

// Strict overlap of the 16-pixel-high paddle with a 16 by 8 piece, so edges that only meet do not
// count. With PaddleX 100 and PaddleWidth 32, a piece touches at X 85 to 131.
bool PaddleTouches(const DebrisPiece& piece) {
    const int32_t left = GameState.PaddleX;
    const float top = static_cast<float>(GameState.PaddleY);
    const float bottom = static_cast<float>(GameState.PaddleY + 16);
    return left + GameState.PaddleWidth > piece.X && left < piece.X + 16 && bottom > piece.Y &&
           top < piece.Y + 8.0f;
}

} // namespace

DebrisPiece BrickDebris(int x, float y, float vy, int32_t brickCode) {
    const bool bomb = brickCode == BombBrick;
    return {.X = x,
            .Y = y,
            .VY = vy,
            .Kind = bomb ? DebrisKind::BombPiece : DebrisKind::BrickPiece,
            .Colour = bomb ? 0 : brickCode,
            .Combo = 0,
            .MarkerStep = 0};
}

void AddDebris(int x, float y, float vy, int32_t brickCode) {
    // With a full table the piece is dropped, but BreakBrick has already emptied the cell and
    // scored it.
    if (GameState.DebrisCount >= MaxDebris) {
        return;
    }
    GameState.Debris[GameState.DebrisCount] = BrickDebris(x, y, vy, brickCode);
    GameState.DebrisCount++;
}

void CatchDebris() {
    if (GameState.PaddleExplosion != 0) {
        return;
    }
    // The whole scan runs even after a bomb piece has started the explosion.
    for (int i = 0; i < GameState.DebrisCount; i++) {
        DebrisPiece& piece = GameState.Debris[i];
        // A caught piece stays in the table as a marker, so skipping markers keeps it from being
        // caught twice.
        if (piece.Kind == DebrisKind::ScoreMarker || !PaddleTouches(piece)) {
            continue;
        }
        if (piece.Kind == DebrisKind::BombPiece) {
            GameState.PaddleExplosion = 1;
            PlaySound(SoundExplode2);
        }
        PlaySound(SoundPickup);
        GameState.PaddleDip = std::min(GameState.PaddleDip + 5, DeepestDip);
        // Raised before it is used: from 0 the first catch pays 10, the second 20, and the ninth
        // and later ones 90.
        GameState.CatchCombo = std::min(GameState.CatchCombo + 1, LongestCombo);
        GameState.Score += 10 * GameState.CatchCombo;
        GameState.ScoreChanged = 1;
        // The marker shows the points scored.
        piece.Kind = DebrisKind::ScoreMarker;
        piece.Combo = GameState.CatchCombo;
        // Must not be 0 here, or MoveDebris would remove the marker at once.
        piece.MarkerStep = MarkerSteps;
    }
}

void MoveDebris() {
    const double level = static_cast<double>(LevelIndex);
    // A removed piece's successor moves into its slot and is next moved in the next frame.
    for (int i = 0; i < GameState.DebrisCount; i++) {
        DebrisPiece& piece = GameState.Debris[i];
        if (piece.Kind == DebrisKind::BombPiece) {
            // Gravity grows with the level: at LevelIndex 10 a bomb piece gains 0.23 a frame, a
            // brick piece 0.3. SpeedFactor scales only the movement below.
            piece.VY = static_cast<float>(static_cast<double>(piece.VY) + (level * 0.005 + 0.18));
        } else if (piece.Kind == DebrisKind::ScoreMarker) {
            piece.VY = -1.0f;
        } else {
            piece.VY = static_cast<float>(static_cast<double>(piece.VY) + (level * 0.01 + 0.2));
        }
        piece.Y += piece.VY * SpeedFactor;
        // A missed bomb piece ends the combo too.
        if (piece.Y > static_cast<float>(FallenOutBelow)) {
            GameState.CatchCombo = 0;
            RemoveDebris(i);
        } else if (piece.Kind == DebrisKind::ScoreMarker && piece.MarkerStep == 0) {
            RemoveDebris(i);
        }
    }
}

void AdvanceScoreMarkers() {
    for (int i = 0; i < GameState.DebrisCount; i++) {
        DebrisPiece& piece = GameState.Debris[i];
        if (piece.Kind != DebrisKind::ScoreMarker || piece.MarkerStep == 0) {
            continue;
        }
        // The last step is taken on even frames as well; from 10, nine odd frames lead to 1.
        if (piece.MarkerStep == 1) {
            piece.MarkerStep = 0; // expired: the debris movement removes it
        } else if (FrameCounter % 2 != 0) {
            piece.MarkerStep--;
        }
    }
}
