// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The game logic of one play frame, in its fixed order of steps; the drawing follows.
// The pauses wait on frames, so the shell runs them between the pieces below:
//
//   BeginPlayFrame        read the mouse, pre-clamp, banner timer, launch wait, the
//                         game-over countdown, the demo or the player's paddle and button
//   (focus pause)         when BeginPlayFrame says the pointer has left the window
//   TakePlayerEvent       the player's one event (P, Escape, quit)
//   (P pause)             when TakePlayerEvent says P was pressed
//   RunPlayFrameSteps     wall clamp, moving field, balls, shots, capsule, hazards, debris catch
//   EndPlayFrameLogic     the debris falls
//
// During the game-over countdown only BeginPlayFrame and EndPlayFrameLogic run.
//
// RunPlayFrame (shell/play_loop.cpp) runs these in turn, then the drawing, which calls the
// game's counters at their places between render/'s drawings: SettlePaddleDip,
// AdvanceBrickCountdowns, AdvanceFrameCounter, SpeedUpBalls, AdvanceHazardExplosions,
// AdvanceScoreMarkers, AdvanceExitDoor, LimitExplodingPaddle, AdvancePaddleCounters,
// RunPowerBallTime, AwardExtraLife and ClearFigureChanges; the frame end takes the pacer's
// SetSpeedFactor and, after a full redraw, ClearFullRedraw.
#pragma once

// What the shell's play loop must do next in the frame.
enum PlayAction {
    PlayContinue,   // go on with the next piece of the frame
    PlayPause,      // P was pressed: the pause screen, until P again
    PlayFocusPause, // the pointer left the window: pause until it is back
    PlayCountdown,  // the game-over countdown: only the debris moves before the drawing
    PlayEndProgram, // a quit request: the program ends
    // Escape while the ball waits: the program ends, after the naming and save of a score
    // that enters the table
    PlayEscapeEndProgram,
};

#ifndef QUENVARIX_DRAWING
// Steps up to the player's button, and the test for the focus pause. Returns
// PlayEndProgram, PlayEscapeEndProgram, PlayCountdown, PlayFocusPause (a player's game only) or
// PlayContinue.
PlayAction BeginPlayFrame();

// The player's event: PlayPause for P, PlayEndProgram for a quit request; Escape sets
// QuitRequested. A demo game takes no event here (PlayContinue).
PlayAction TakePlayerEvent();

// The wall clamp, the moving brick field, the balls with their brick and hazard tests,
// the shots, the capsule, the hazards against the paddle, the debris catch, the gate and
// the hazards' flight.
void RunPlayFrameSteps();

// The falling debris moves, also during the game-over countdown.
void EndPlayFrameLogic();
#endif
