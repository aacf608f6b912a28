// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Drawing one play frame: background, shadows, walls, bricks, moving objects, the
// status display, and the end of the frame (pacing, presentation, full redraw). A few
// counters of the game advance at fixed places of the sequence, each a step of game/
// called there: the paddle's recoil, the brick flashes, the frame count and ball
// speed-up, explosions, score markers, the exit door, the gun's mounting, the paddle's
// width, the power-ball time and the extra life.
#pragma once

void DrawPlayFrame();

// Everything DrawPlayFrame does before the frame end: the whole picture and the status
// stage, with the counters advanced, but not yet paced or presented.
void DrawPlayFrameContents();
