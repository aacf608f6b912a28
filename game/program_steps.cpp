// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/program_steps.h"

#include "game/game_state.h"
#include "levels/level_data.h"

// Changes game state for the loops that run around the play frames: level and lap progress,
// entering and leaving the title, and single flags raised for later reading. When StepToNextLevel
// returns true, LevelIndex equals LevelCount and is no valid level, so StartNextLap must reset it
// before a level is loaded.
bool StepToNextLevel() {
    LevelIndex++;
    return LevelIndex == LevelCount;
}

void StartNextLap() {
    LevelIndex = 0;
    GameState.LapCount++;
}

void EnterTitleState() {
    FrameCounter = 0;
    LevelIndex = 0;
    GameState.StallCounter = 0;
    GameState.GameOverTimer = 0;
    GameState.LapCount = 0;
    GameState.WarpCheat = 0;
}

// Must not be followed by EnterTitleState if the restored level is to last, as that sets
// LevelIndex to 0.
void RestoreTitleScore() {
    FullRedraw = 1;
    GameState.Score = GameState.SavedScore;
    LevelIndex = GameState.SavedLevel;
    GameState.DemoMode = 0;
}

void ArmWarpCheat() {
    GameState.WarpCheat = 1;
}

void ShowStatistics() {
    StatsDisplay = 1;
}

void ChooseDemoGame() {
    GameState.DemoMode = 1;
}

void RequestQuit() {
    GameState.QuitRequested = 1;
}

void ClearQuitRequest() {
    GameState.QuitRequested = 0;
}

void ShowReplayBanner(bool shown) {
    ReplayShown = shown ? 1 : 0;
}

void RequestFullRedraw() {
    FullRedraw = 1;
}

void SetFrameCounter(int32_t frames) {
    FrameCounter = frames;
}
