// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The start state fuzzer's checks, shared by the fuzz target and the unit test that
// replays its seeds and the inputs it once caught a fault with. The input is a kept
// game's start state, its words little-endian: either the range check refuses it with a
// message, or the game started from it keeps every invariant through its first frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Null when the input passes, else what went wrong.
const char* CheckStartStateInput(const uint8_t* data, size_t size);

// Starts a player's game from the words (which must pass CheckStartState) on the scripted
// seam with the pointer sweeping the field and a click to launch, for `frames` frames or
// until the game ends; returns the first broken invariant, or null.
const char* PlayFromStartState(const std::vector<uint32_t>& words, int frames);
