// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The end of every frame of the program's loops: the picture is presented and the seam
// ends the frame.
#pragma once

// Holds the frame to its 20 ms slot, hands the pacer's movement scale to the game
// (SpeedFactor), then PresentFrame.
void PaceFrame();

// Presents the frame at once, without waiting out its slot.
void PresentFrame();
