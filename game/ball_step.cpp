// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/ball_step.h"

#include <cmath>

float GrowSideways(float vx, double factor) {
    // Guard: a stalled ball grown past the step cap would slow everything after it, then overflow.
    const float grown = static_cast<float>(static_cast<double>(vx) * factor);
    return std::fabs(grown) > LargestBallStep ? vx : grown;
}
