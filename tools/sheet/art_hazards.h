// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The flying hazards: seven animation frames in each of three looks, and their shadows.
#pragma once

void DrawHazards();
