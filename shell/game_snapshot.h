// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The state a game goes on from, as 32-bit words: the game record, the play-screen
// globals, the scroll, the pacer, the mouse as last read and the seam's clock. A kept
// game starts from its words when it is played back; the player's own state is kept in
// the same form meanwhile. The options, the table and the random seed are kept apart.
#pragma once

#include <cstdint>

#include "game/game_state.h"

constexpr int GameSnapshotWords = static_cast<int>(sizeof(GameStateRecord) / 4) + 19;

struct GameSnapshot {
    uint32_t Words[GameSnapshotWords];
};

// The state now, with `clock` as the seam's clock.
void TakeGameSnapshot(GameSnapshot* out, uint32_t clock);
// Puts the state back; returns the clock it holds.
uint32_t RestoreGameSnapshot(const GameSnapshot& snapshot);
