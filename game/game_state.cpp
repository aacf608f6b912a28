// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/game_state.h"

GameStateRecord GameState = {};
int32_t LevelIndex = 0;
int32_t BricksLeft = 0;
int32_t FrameCounter = 0;
int32_t FieldOffsetX = 0;
int32_t FieldOffsetY = 0;
int32_t FieldStepX = 1;
int32_t FieldStepY = 1;
int32_t FullRedraw = 0;
int32_t StatsDisplay = 0;
int32_t ReplayShown = 0;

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
    FieldStepX = 1;
    FieldStepY = 1;
    FullRedraw = 0;
    StatsDisplay = 0;
    ReplayShown = 0;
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
