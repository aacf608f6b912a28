// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Shared set-up of the ball and brick tests: an empty field, a 32-pixel paddle at x 100,
// loaded (silent) effects with the effects option on, and the names of the effects played.
#pragma once

#include "game/game_state.h"
#include "harness/script.h"
#include "levels/level_data.h"
#include "platform/pacer.h"
#include "store/settings.h"
#include "tests/support/effects_log.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class BallFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadStandInEffects();
        Reset();
    }

    // The field, paddle and balls of a fresh case, and an empty sound log.
    virtual void Reset() {
        Script.Audio.clear();
        ClearBrickGrid();
        SpeedFactor = 1.0f;
        GameState.PaddleX = 100;
        GameState.PaddleY = 216;
        GameState.PaddleWidth = 32;
        GameState.BallSpeed = 1.5f;
        GameState.BallCount = 0;
    }

    // Adds a free ball and returns its index.
    int AddBall(float x, float y, float vx, float vy) {
        const int i = GameState.BallCount++;
        GameState.Balls[i] = {x, y, vx, vy, 0, 0};
        return i;
    }

    Ball& BallAt(int i) { return GameState.Balls[i]; }

    static int32_t& Brick(int row, int column) { return BrickGrid[row * GridColumns + column]; }

    // The effects played so far, by file name ("wall.wav", ...).
    static std::vector<std::string> Effects() { return EffectsPlayed(); }

    ScratchDir dir;
};
