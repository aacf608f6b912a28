// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The updated table after a new entry has been named.
#pragma once

constexpr int TableDisplayFrames = 250;

// Shows the table for up to 250 frames; Escape or a click skips to one last frame.
// A window close saves the table, then ends the program.
void RunHighScoreDisplay();
