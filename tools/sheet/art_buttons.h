// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Button pieces: left cap, middle and right cap, normal and highlighted.
#pragma once

void DrawButtons();
