// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// How the picture fits the display: the whole factor of a window or of full screen, and
// the mapping of pointer positions between display and picture pixels.
#pragma once

// The largest factor QUENVARIX_SCALE may ask for.
constexpr int MaxScale = 16;

// The largest whole factor at which a picture of pictureW x pictureH fits within 90 % of
// the desktop's width and of its height; 1 when nothing larger fits or the desktop's size
// is unknown (0).
int WindowFactor(int desktopW, int desktopH, int pictureW, int pictureH);

// The largest whole factor at which the picture fits on a display of displayW x displayH;
// at least 1.
int FullScreenFactor(int displayW, int displayH, int pictureW, int pictureH);

// Along one axis: the picture pixel under display pixel `at`, the picture lying from
// display pixel `offset` at `factor`; a position outside it gives the nearest edge pixel.
int PictureFromDisplay(int at, int offset, int factor, int pictureSize);

// The display pixel at the top-left of picture pixel `at`'s block.
int DisplayFromPicture(int at, int offset, int factor);

// The factor a QUENVARIX_SCALE value asks for: a whole number from 1 to MaxScale, else 0
// (no value, or one that is not such a number, leaves the window's factor to the desktop).
int ParseScale(const char* text);
