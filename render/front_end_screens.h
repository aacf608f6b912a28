// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The front end's two information screens: the high-score table and the credits.
#pragma once

// The heading and the eight entries; a damaged entry (no NUL, bytes outside the font,
// negative points) draws at most four blank-or-glyph cells and 0 points.
void DrawHighScoreTable();

// The heading, the five credit lines, the thanks heading and the four thanks lines.
void DrawCredits();

constexpr int ReplayMarkX = 172; // after the three characters of a name at x 142

// The line that says how a kept game is watched: small font, centred in the playfield
// between the heading and the first entry.
constexpr const char* WatchHintText = "PRESS 1-8 TO WATCH A GAME";
constexpr int WatchHintX = 70;
constexpr int WatchHintY = 52;

constexpr int CreditLineCount = 5;
constexpr int ThanksLineCount = 4;
extern const char* const CreditLines[CreditLineCount];
extern const char* const ThanksLines[ThanksLineCount];
