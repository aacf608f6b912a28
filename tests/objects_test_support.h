// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Shared set-up of the capsule, hazard, shot and debris tests: effects loaded and on, so
// that every gameplay sound shows in the script's audio log, and probes for the brick
// rules and the held-ball release, which come from other modules.
#pragma once

#include "game/bricks.h"
#include "game/game_state.h"
#include "game/paddle.h"
#include "harness/script.h"
#include "levels/brick_codes.h"
#include "levels/level_data.h"
#include "store/settings.h"
#include "tests/support/effects_log.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

class ObjectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadStandInEffects();
        Script.Audio.clear();
    }
    ScratchDir dir;
};

inline int32_t& Cell(int row, int column) {
    return BrickGrid[row * GridColumns + column];
}
