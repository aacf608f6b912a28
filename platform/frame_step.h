// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The steps of a play frame, as the game marks them through the seam while it runs them
// (PlatformFrameStep): the game binary's seam does nothing with them; the test harness
// keeps each frame's steps in order, so the order of a frame can be checked.
#pragma once

#include <cstdint>

enum FrameStep : uint8_t {
    StepReadMouse,      // the first step of every play frame
    StepPreClamp,       // the player's paddle follows the pointer before the banner ends
    StepIntroCountdown, // LevelIntroTimer - 1
    StepLaunchWait,     // countdown, one event, balls held on the paddle
    StepGameOverCountdown,
    StepDemo,
    StepPlayerPaddle,
    StepLeftButton, // the left button held: release held balls or fire
    StepFocusPause, // the shell's pause while the pointer is outside the window
    StepPlayerEvent,
    StepKeyPause, // the shell's pause after P
    StepWallClamp,
    StepFieldMotion,
    StepBalls,
    StepShots,
    StepCapsule,
    StepPaddleHazards,
    StepCatchDebris,
    StepHazardGate,
    StepMoveHazards,
    StepMoveDebris,
    StepDraw,
};
