// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The loop that runs for the rest of the program's life after start-up: the front end,
// a game, the end-of-game step, and again.
#pragma once

// Runs until the program ends (Escape or a window close on the front end, a close in a
// game or while naming a high score); returns the exit status.
int RunOuterLoop();
