// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The twelve explosion frames, at 64 x 48 for the fine screen and 32 x 24 for the coarse.
#pragma once

void DrawExplosions();
