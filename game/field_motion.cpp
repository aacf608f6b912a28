// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/field_motion.h"

#include "game/game_state.h"

// Adds each step to its offset and negates it on landing exactly on 0 or the limit, an equality
// test that needs unit steps: X goes 62, 63, 62.
void MoveBrickField() {
    FieldOffsetX += FieldStepX;
    if (FieldOffsetX == FieldOffsetMaxX || FieldOffsetX == 0) {
        FieldStepX = -FieldStepX;
    }
    FieldOffsetY += FieldStepY;
    if (FieldOffsetY == FieldOffsetMaxY || FieldOffsetY == 0) {
        FieldStepY = -FieldStepY;
    }
}
