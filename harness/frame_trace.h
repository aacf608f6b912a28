// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// A record of the steps the last play frame ran, in order: a fixed array that every step
// the game marks (PlatformFrameStep) appends its id to, so the order of a frame can be
// checked without allocating.
#pragma once

#include "platform/frame_step.h"

#include <cstdint>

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
