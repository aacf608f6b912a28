// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "harness/frame_watch.h"

#include "game/game_state.h"
#include "game/state_checksum.h"
#include "gfx/screen_checksum.h"
#include "harness/invariants.h"
#include "platform/input_log.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

// Samples checksums and checks invariants once per frame, with switches and results in one global
// record. WatchFrame fills the buffers, then stores the first fault for the getters to read. A
// reset clears the switches too, so set them after it.
FrameWatchRecord FrameWatch;

// Overwrites the oldest of 16 factors in a ring and returns the largest; slots not yet filled hold
// 0 and don't matter.
static float LargestRecentFactor(FrameWatchRecord& w) {
    w.RecentFactors[w.FactorAt] = SpeedFactor;
    w.FactorAt = (w.FactorAt + 1) % static_cast<int>(std::size(w.RecentFactors));
    return *std::max_element(std::begin(w.RecentFactors), std::end(w.RecentFactors));
}

bool WatchFrame() {
    FrameWatchRecord& w = FrameWatch;
    w.Frames++;
    if (w.TakeStates) {
        w.States.push_back(StateChecksum());
    }
    if (w.TakeScreens) {
        w.Screens.push_back(ScreenChecksum());
    }
    if (w.TakeGameStates && InputLog.Mode != InputLogIdle) {
        if (w.GameStates.empty()) {
            // Frames already includes this one: a game first sampled on the fifth frame gives 4.
            w.GameStartFrame = w.Frames - 1;
        }
        w.GameStates.push_back(StateChecksum());
    }
    // Once a fault is stored the check is skipped, so true is returned at most once per reset.
    if (!w.CheckInvariants || w.ViolationFrame >= 0) {
        return false;
    }
    const char* fault = CheckGameInvariants(LargestRecentFactor(w));
    if (!fault) {
        return false;
    }
    w.ViolationFrame = w.Frames;
    std::snprintf(w.Violation, sizeof w.Violation, "%s", fault);
    return w.StopAtViolation;
}

void WatchInvariants(bool on) {
    FrameWatch.CheckInvariants = on;
}

const char* FirstViolation() {
    return FrameWatch.ViolationFrame < 0 ? nullptr : FrameWatch.Violation;
}

int FirstViolationFrame() {
    return FrameWatch.ViolationFrame;
}

void ResetFrameWatch() {
    FrameWatch = FrameWatchRecord();
}
