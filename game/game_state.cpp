// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/game_state.h"

#include "game/level_rules.h"

// Holds the storage of the game record and the play-screen globals, with the small functions that
// reset or change them. ResetProgramState sets each of them again and adds the nonzero ball and
// paddle figures, so a global added here needs its line there too.
GameStateRecord writable::GameState = {};
int32_t writable::LevelIndex = 0;
int32_t writable::BricksLeft = 0;
int32_t writable::FrameCounter = 0;
int32_t writable::FieldOffsetX = 0;
int32_t writable::FieldOffsetY = 0;
int32_t writable::FieldStepX = 1;
int32_t writable::FieldStepY = 1;
int32_t writable::FullRedraw = 0;
int32_t writable::StatsDisplay = 0;
int32_t writable::ReplayShown = 0;
float writable::SpeedFactor = 1.0f;

void ResetProgramState() {
    GameState = {};
    GameState.BallSpeed = 1.5f;
    GameState.PaddleY = PaddleHeightY;
    GameState.PaddleWidth = GameState.PaddleTargetWidth = NormalPaddleWidth;
    LevelIndex = 0;
    BricksLeft = 0;
    FrameCounter = 0;
    FieldOffsetX = 0;
    FieldOffsetY = 0;
    // The steps must start at 1 or -1: MoveBrickField only adds and negates them, so a 0 would
    // hold the field still for good.
    FieldStepX = 1;
    FieldStepY = 1;
    FullRedraw = 0;
    StatsDisplay = 0;
    ReplayShown = 0;
    SpeedFactor = 1.0f;
    PlayLevelsOfCurrentRules();
}

void SetSpeedFactor(float paced) {
    SpeedFactor = paced;
}

void AdvanceFrameCounter() {
    FrameCounter++;
}

void ClearFigureChanges() {
    GameState.ScoreChanged = 0;
    GameState.LivesChanged = 0;
}

void ClearFullRedraw() {
    FullRedraw = 0;
}
