// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/game_snapshot.h"

#include <bit>
#include <cstring>

#include "game/scroll.h"
#include "platform/input.h"
#include "platform/pacer.h"

// Every field of the game record is a 32-bit integer or float, so it travels as words in
// the machine's own order and the file holds them little-endian like every other figure.
static_assert(sizeof(GameStateRecord) % 4 == 0, "the game record is made of 32-bit fields");

namespace {

int32_t* const Globals[] = {&LevelIndex, &BricksLeft,  &FrameCounter, &FieldOffsetX, &FieldOffsetY,
                            &FieldStepX, &FieldStepY,  &FullRedraw,   &StatsDisplay, &ScrollX,
                            &ScrollY,    &ScrollStepX, &ScrollStepY};
constexpr int GlobalCount = sizeof Globals / sizeof Globals[0];
constexpr int RecordWords = static_cast<int>(sizeof(GameStateRecord) / 4);
static_assert(RecordWords + GlobalCount + 6 == GameSnapshotWords);

} // namespace

void TakeGameSnapshot(GameSnapshot* out, uint32_t clock) {
    uint32_t* w = out->Words;
    std::memcpy(w, &GameState, sizeof GameState);
    w += RecordWords;
    for (int32_t* global : Globals) {
        *w++ = static_cast<uint32_t>(*global);
    }
    *w++ = std::bit_cast<uint32_t>(SpeedFactor);
    *w++ = LastFrameTick;
    *w++ = static_cast<uint32_t>(MouseX);
    *w++ = static_cast<uint32_t>(MouseY);
    *w++ = static_cast<uint32_t>(MouseButtons);
    *w++ = clock;
}

uint32_t RestoreGameSnapshot(const GameSnapshot& snapshot) {
    const uint32_t* w = snapshot.Words;
    std::memcpy(&GameState, w, sizeof GameState);
    w += RecordWords;
    for (int32_t* global : Globals) {
        *global = static_cast<int32_t>(*w++);
    }
    SpeedFactor = std::bit_cast<float>(*w++);
    LastFrameTick = *w++;
    MouseX = static_cast<int>(*w++);
    MouseY = static_cast<int>(*w++);
    MouseButtons = static_cast<int>(*w++);
    return *w;
}
