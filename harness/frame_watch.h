// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// A watch over every frame, for the replay tool and the tests: when switched on it takes
// each frame's state checksum (and the screen's) into buffers reserved before the run,
// and checks the game's invariants, keeping the first violation.
#pragma once

#include <cstdint>
#include <vector>

struct FrameWatchRecord {
    bool TakeStates = false;      // StateChecksum after every frame, into States
    bool TakeScreens = false;     // ScreenChecksum after every frame, into Screens
    bool CheckInvariants = false; // CheckGameInvariants after every frame until one fails
    bool StopAtViolation = false; // the run ends there (FrameWatchStopped)
    bool TakeGameStates = false;  // StateChecksum after every frame the seam records or plays
                                  // back (a player's game, a replay), into GameStates
    std::vector<uint64_t> States;
    std::vector<uint64_t> Screens;
    std::vector<uint64_t> GameStates;
    int GameStartFrame = -1; // frames watched before the first of GameStates
    int Frames = 0;          // frames watched since the last reset
    int ViolationFrame = -1; // the first frame after which an invariant failed
    char Violation[200] = {};
    float RecentFactors[16] = {}; // the last frames' SpeedFactor, for the step tolerance
    int FactorAt = 0;
};

extern FrameWatchRecord FrameWatch;

// Thrown after a frame that broke an invariant when StopAtViolation is set.
struct FrameWatchStopped {
    int Frame;
};

// One presented frame: the figures the watch is switched on for. Returns true when the
// run must stop after this frame.
bool WatchFrame();

// For tests that drive the program's loops themselves: check the invariants after every
// frame and keep the first violation (its message and frame); the run goes on.
void WatchInvariants(bool on);
const char* FirstViolation(); // null while none
int FirstViolationFrame();

// Everything off and empty, the frame count at 0.
void ResetFrameWatch();
