// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The rules the game's state keeps between frames, checked after every frame by the
// end-to-end tests and the soak runs.
#pragma once

// Returns a message naming the first rule the state breaks, or null when it keeps all.
// stepFactor is the largest SpeedFactor the recent frames moved with (1 when every
// frame kept time): positions may overshoot a wall by one step of that size.
const char* CheckGameInvariants(float stepFactor = 1.0f);
