// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The changes of the game's state that the program's loops ask for between frames and
// between games: the level progression, the title's hand-over and hand-back, the keys of
// the front end, quit requests, the replay banner, the full redraw and the front end's
// frame timers.
#pragma once

#include <cstdint>

#ifndef QUENVARIX_DRAWING
// After a cleared level: the next one. True when the cleared level was the last: the lap
// is done, and StartNextLap follows the congratulations.
bool StepToNextLevel();
// The first level of the next, faster lap.
void StartNextLap();

// The title is entered: level 0, the frame count, the stall counter, the game-over
// countdown, the laps and the warp cheat all start again.
void EnterTitleState();
// The score and level the title showed before a demo or an abandoned game come back, the
// demo ends, and the play screen is repainted whole.
void RestoreTitleScore();

// The front end's keys: C arms the warp cheat, D shows the statistics line in play.
void ArmWarpCheat();
void ShowStatistics();
// The title stood idle long enough: the next game is the demo.
void ChooseDemoGame();

// Escape or quitting from the front end ends the game, and the outer loop clears it.
void RequestQuit();
void ClearQuitRequest();

// A kept game is being played back (the banner says "REPLAY"), or no longer.
void ShowReplayBanner(bool shown);

// The next frame end repaints the play screen whole.
void RequestFullRedraw();

// FrameCounter as the timer of a front-end loop (the table display, name entry).
void SetFrameCounter(int32_t frames);
#endif
