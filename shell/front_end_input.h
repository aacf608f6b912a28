// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The front end's input and its decisions: the frame's one event, the screen to show,
// and what the pointer and a click do on the title and on the options screen. The
// screens only draw what is decided here.
#pragma once

// The start of a frame: nothing hovered or clicked, then the frame's one event (keys act
// at once, a left click is kept for the screen), then the idle count goes on.
// Escape and a window close end the program after saving the settings.
void TakeFrontEndInput();

// The idle demo when its time has come, and the screen this frame shows.
void ChooseFrontScreen();

// The pointer over OPTIONS or START, the frame's click on them, and the collapse of a
// chosen button.
void DecideTitle();

// The pointer over a row or OK, the frame's click on them, and the collapse of OK.
void DecideOptions();
