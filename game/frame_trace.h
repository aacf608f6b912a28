// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// A record of the steps the last play frame ran, in order: a fixed array that every step
// appends its id to, so the order of a frame can be checked without allocating.
#pragma once

#include <cstdint>

enum FrameStep : uint8_t {
    StepReadMouse,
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

constexpr int FrameTraceCapacity = 32;

struct FrameTraceRecord {
    int32_t Frames; // play frames begun since the last reset
    int32_t Count;  // steps recorded in the current frame
    FrameStep Steps[FrameTraceCapacity];
};

extern FrameTraceRecord FrameTrace;

// A new play frame: the step list starts empty.
void BeginFrameTrace();

// Appends a step; steps beyond the capacity are not kept.
void TraceStep(FrameStep step);

void ResetFrameTrace();
