// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// One game: the level loop (set-up, with the level-choice screen), the frame loop, the
// pauses, level completion and the restart after the last level.
#pragma once

// Plays a game from the title's hand-over until it ends (lives and game-over countdown
// spent, Escape, or the demo's end). A quit request ends the program (EndProgram).
void RunGame();

// One play frame, the whole of it in order: the mouse and the paddle, the launch wait, the
// player's event with the pauses, every move (BeginPlayFrame, TakePlayerEvent,
// RunPlayFrameSteps, EndPlayFrameLogic of game/), then DrawPlayFrame.
void RunPlayFrame();

// The drawing sequence of a play frame: render/'s drawings, reading the game only, with
// the game's counters advanced by its own steps at their places (the paddle's recoil, the
// brick flashes, the frame count and ball speed-up, explosions, score markers, the exit
// door, the exploding paddle's limit, the gun and width, the power-ball time, the extra
// life, the figure changes); then EndPlayFrame.
void DrawPlayFrame();

// Everything DrawPlayFrame does before the frame end: the whole picture and the status
// stage, with the counters advanced, but not yet paced or presented.
void DrawPlayFrameContents();

// Paints the background into both display buffers (the scroll moves twice).
void RefreshBackground();

// Paces and presents the frame; after a game start or an exit through the door, paints
// the background and the right wall into both buffers and tints the sheet again.
void EndPlayFrame();

// Frames until the level is cleared, the lives and the countdown are spent, or Escape.
void RunLevelFrames();

// After a cleared level: the next one; after the last, the congratulations screen, a key,
// and the first level of the next, faster lap.
void CompleteLevel();
