// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The exit door at the foot of the right wall, once the exit capsule has opened it: it
// slides open, stands open, slides shut (pushing a paddle inside it back out) and closes
// for good, one step per frame.
#pragma once

#include <cstdint>

constexpr int32_t ExitDoorOpenedStep = 16;   // the door has slid open
constexpr int32_t ExitDoorLastOpenStep = 99; // the last step it stands open
constexpr int32_t ExitDoorShutStep = 115;    // the last step it slides shut

#ifndef QUENVARIX_DRAWING
// The door's step at its place in the drawing sequence: ExitDoor + 1 while it is open,
// and 0 once it has slid shut. Returns the step reached (0 while the door is closed).
int32_t AdvanceExitDoor();
#endif
