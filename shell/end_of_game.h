// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Between a game and the next title: the high-score check, naming and save, and for a
// demo or an abandoned game the title's figures put back.
#pragma once

// A player's game whose score enters the table: the naming, the table display and the
// save. A demo, or a score that does not qualify, changes nothing.
void EnterHighScore();

// After any game: EnterHighScore, then for a demo or a game ended with Escape the title's
// score and level put back.
void RunEndOfGame();

// A window close or a quit signal during a game (in play, in either pause or at a level's
// set-up): a score that enters the table is entered as an Escape at once in the naming
// would keep it, named "A..", with its recording pending for the save that follows. A
// demo or a replay enters nothing.
void EnterHighScoreOnClose();

// Escape while the ball waits ends the program, but only after EnterHighScore.
[[noreturn]] void EndProgramAfterEscape();

// A quit request during a game: a qualifying score is entered first (EnterHighScoreOnClose),
// then the save, so the score and the options changed before the game survive the window
// being closed; then the program ends with status 0.
[[noreturn]] void EndProgramFromPlay();
