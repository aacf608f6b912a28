// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/shots.h"

#include "game/bricks.h"
#include "game/game_state.h"
#include "game/hazards.h"
#include "game/sound_effects.h"
#include "levels/brick_codes.h"
#include "levels/level_data.h"

namespace {

constexpr int32_t SpacingY = 191; // a new shot waits until the previous one is this high
constexpr int32_t TopWallY = 15;

void RemoveShot(int index) {
    for (int i = index + 1; i < GameState.ShotCount; i++) {
        GameState.Shots[i - 1] = GameState.Shots[i];
    }
    GameState.ShotCount--;
}

// The first brick in the shot's cell, struck or broken; true when there was one.
bool HitBrick(const Shot& shot) {
    const int32_t column = (shot.X - (FieldOffsetX + PlayLeft) + 4) / BrickCellWidth;
    const int32_t row = (shot.Y - (FieldOffsetY + PlayTop)) / BrickCellHeight;
    // Guard: a shot beside a drifted field would read outside BrickGrid.
    if (column < 0 || column >= GridColumns || row < 0 || row >= GridRows) {
        return false;
    }
    const int32_t code = BrickGrid[row * GridColumns + column];
    if (code >= ToughBrick) {
        StrikeBrick(row, column);
    } else if (code >= FirstPlainBrick) {
        BreakBrick(row, column, ShotDebrisSpeed);
    } else {
        return false;
    }
    PlaySound(SoundBrick1);
    return true;
}

} // namespace

void FireShot(int jitter) {
    const int32_t count = GameState.ShotCount;
    if (count >= MaxShots || (count > 0 && GameState.Shots[count - 1].Y > SpacingY)) {
        return;
    }
    GameState.Shots[count] = {GameState.PaddleX + jitter + 10, GameState.PaddleY - 8};
    GameState.ShotCount++;
    PlaySound(SoundFire);
}

void UpdateShots() {
    const int32_t rise = static_cast<int32_t>(SpeedFactor * 3.0f);
    // A removed shot's successor moves into its slot and is next moved in the next frame.
    for (int i = 0; i < GameState.ShotCount; i++) {
        Shot& shot = GameState.Shots[i];
        shot.Y -= rise;
        bool used = HitBrick(shot);
        // Every hazard the shot touches goes, even after a brick has stopped it.
        for (int h = 0; h < GameState.HazardCount; h++) {
            if (ShotTouchesHazard(shot.X, shot.Y, h)) {
                DestroyHazard(h);
                used = true;
            }
        }
        if (shot.Y <= TopWallY) {
            used = true;
        }
        if (used) {
            RemoveShot(i);
        }
    }
}
