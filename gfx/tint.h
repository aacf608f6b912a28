// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The per-level tint of the sheet's palette ramp, entries 238 to 253.
#pragma once

#include "gfx/sheet_layout.h"

// Entry 238 + i gets each component times (i + 5) / 20: a quarter of the tint up to all of it.
void TintSheet(int r, int g, int b);
