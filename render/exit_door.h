// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The exit door at the foot of the right wall, at the step AdvanceExitDoor reached.
#pragma once

#include <cstdint>

// Nothing at step 0; else the backing, then the door's window (none once it is shut).
void DrawExitDoor(int32_t step);
