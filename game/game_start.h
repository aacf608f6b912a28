// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The start of a game, as the title screen hands over to a player's game or a demo.
#pragma once

constexpr int WarpCheatFirstLevel = 15;

#ifndef QUENVARIX_DRAWING
// Keeps the title's score and level for the hand-back, starts with no points and five
// lives, and chooses the first level: a random one in a demo, 15 with the level-choice
// cheat armed, else 0. The play screen is redrawn whole at the end of the first frame.
void StartGame();
#endif
