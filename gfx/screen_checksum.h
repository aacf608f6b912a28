// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// A fingerprint of the screen, for replays.
#pragma once

#include <cstdint>

// 64-bit FNV-1a over the display surface's size and the pixels of every row (not the row
// padding); 0 when no screen is open.
uint64_t ScreenChecksum();
