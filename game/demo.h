// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The computer's play in a demo game: the paddle chases the lowest ball (or a low
// capsule), releases held balls, fires the gun, and any key or click ends the demo.
#pragma once

constexpr int DemoLastFrame = 999; // the demo ends in the frame that finds FrameCounter above it

// What the demo step leaves the play loop to do.
enum DemoOutcome {
    DemoGoesOn,
    DemoQuitRequest, // the window was closed: the program ends
};

#ifndef QUENVARIX_DRAWING
// One frame of the demo's steering, and then exactly one of: releasing held balls, firing,
// or taking one event.
DemoOutcome RunDemoStep();
#endif
