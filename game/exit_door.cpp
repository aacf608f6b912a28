// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/exit_door.h"

#include "game/game_state.h"
#include "game/paddle.h"

int32_t AdvanceExitDoor() {
    GameStateRecord& g = GameState;
    if (g.ExitDoor == 0) {
        return 0;
    }
    const int32_t step = ++g.ExitDoor;
    if (step > ExitDoorShutStep) {
        g.ExitDoor = 0;
    } else if (step > ExitDoorLastOpenStep) {
        LimitPaddleToRightWall();
    }
    // This is the step just reached, so the call that resets ExitDoor to 0 still returns a value
    // above ExitDoorShutStep.
    return step;
}
