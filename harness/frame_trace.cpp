// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "harness/frame_trace.h"

// Logs step ids into one fixed global record; a new frame only rewinds Count, so entries past it
// may be stale.
FrameTraceRecord FrameTrace = {};

void BeginFrameTrace() {
    FrameTrace.Frames++;
    FrameTrace.Count = 0;
}

void TraceStep(FrameStep step) {
    if (FrameTrace.Count < FrameTraceCapacity) {
        FrameTrace.Steps[FrameTrace.Count++] = step;
    }
}

void ResetFrameTrace() {
    FrameTrace = {};
}
