// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Level start: the level's bricks go into the working grid and the bricks to clear are counted.
#pragma once

#ifndef QUENVARIX_DRAWING
// Sets BricksLeft to the number of BrickGrid cells holding a code 1-19 or exactly 40.
void CountBricksToClear();

// Copies layout levelIndex (0-24), as the rules in LevelRules lay it out, into BrickGrid
// and sets BricksLeft.
void LoadLevelBricks(int levelIndex);

// The whole level start: the bricks, then the level's scroll steps become the
// background's, then the sheet takes the level's tint.
void StartLevelLayout(int levelIndex);
#endif
