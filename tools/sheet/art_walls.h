// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Frame art: the left, top and right walls with their corners, the top gate and the exit
// door, drawn into both copies at their screen positions.
#pragma once

void DrawWalls();
void DrawTopGate();
void DrawExitDoor();
