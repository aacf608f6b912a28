// The record of the game in progress and the play-screen globals.
#pragma once

#include <cstdint>

struct GameStateRecord {
    int32_t Score;
    int32_t Lives;
    int32_t QuitRequested;
    int32_t DemoMode;
    int32_t LapCount;
    int32_t BonusLifeGiven;
    float BallSpeed;
};

extern GameStateRecord GameState;

extern int32_t LevelIndex;   // 0-24
extern int32_t BricksLeft;   // bricks still to destroy in this level
extern int32_t FrameCounter; // play frames, drives the brick animations
extern int32_t FieldOffsetX; // offset of the whole brick field (last level only)
extern int32_t FieldOffsetY;
extern int32_t FullRedraw; // the play screen is repainted whole at the end of the frame

// The state at program start: no score or lives, ball speed 1.5, level 0.
void ResetProgramState();
