// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The state a game goes on from, as the words of the start state's layout
// (StartStateLayout, store/recording.h): the game record, the play-screen globals, the
// scroll, the pacer, the mouse as last read and the seam's clock, each field at the word
// the layout gives it. A kept game starts from its words when it is played back; the
// player's own state is kept in the same form meanwhile. The options, the table and the
// random seed are kept apart.
#pragma once

#include <cstdint>

#include "store/recording.h"

constexpr int GameSnapshotWords = StartStateWords;

struct GameSnapshot {
    uint32_t Words[GameSnapshotWords];
};

#ifndef QUENVARIX_DRAWING
// The state now, with `clock` as the seam's clock.
void TakeGameSnapshot(GameSnapshot* out, uint32_t clock);
// Puts the state back; returns the clock it holds. The words must pass CheckStartState.
uint32_t RestoreGameSnapshot(const GameSnapshot& snapshot);
#endif
