// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Setting up a level, with the level-choice screen while the cheat is armed.
#pragma once

// Runs set-up passes until one finishes: each takes one event (Left and Right choose the
// level, Escape disarms the cheat, a quit request ends the program), loads the level,
// repaints the top border and the level figure and tints the sheet; while the cheat is
// armed it shows a preview of the level and paces a frame. Then the level's play state
// is reset.
void SetUpLevel();
