// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The status panel at logical x 240-319: pillars, the door housing, the emblem, and the
// recessed SCORE, LIVES and LEVEL labels over plain cells for the figures.
#pragma once

// The flat panel colour: the cells, the figures' backgrounds and the statistics patches.
int PanelPlain();

void DrawPanel();
