// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The two pauses of play. Both leave the pacer measuring the next frame from the end of
// the pause, so the paused time does not speed up the game. A window-close request in
// either pause ends the program with the settings saved, as it does in play (the close
// button must work while the pointer is on the title bar, outside the window).
#pragma once

// The pointer has left the window: "PAUSED" with the cursor shown and the music paused,
// frames paced until the pointer is back.
void RunFocusPause();

// P was pressed: "PAUSED" with the music paused until P is pressed again.
// In both, a quit request ends the program with the settings saved.
void RunKeyPause();
