// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The seam's own globals (pacer, mouse, random seed, the game log) back to their program-start
// values.
#pragma once

void ResetPlatformState();
