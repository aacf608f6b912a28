// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// One game: the level loop (set-up, with the level-choice screen), the frame loop, the
// pauses, level completion and the restart after the last level.
#pragma once

// Plays a game from the title's hand-over until it ends (lives and game-over countdown
// spent, Escape, or the demo's end). A quit request ends the program (EndProgram).
void RunGame();

// One play frame: its logic with the pauses in their places, then the drawing.
void RunPlayFrame();

// Frames until the level is cleared, the lives and the countdown are spent, or Escape.
void RunLevelFrames();

// After a cleared level: the next one; after the last, the congratulations screen, a key,
// and the first level of the next, faster lap.
void CompleteLevel();
