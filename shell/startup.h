// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Bringing the program up: SDL, settings, screen, audio, sprite sheet, first frame.
#pragma once

constexpr const char* SpriteSheetFileName = "quenvarix.dat";

// Runs the start-up sequence. On a failure it prints the one-line message on standard
// output and returns 1 (the caller ends the program with that status); else 0.
int StartUp();

// Paints the walls, the status panel and its three figures into both display buffers.
void DrawFrameArt();
