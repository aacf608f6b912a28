// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The record of the game in progress and the play-screen globals. One game is in progress
// at a time; the record lives for the whole run and is reset piece by piece at game start,
// level set-up and a lost life.
#pragma once

#include "platform/state_access.h"

#include <cstdint>

constexpr int MaxBalls = 12;
constexpr int MaxShots = 16;
constexpr int MaxHazards = 3; // hazard slots in use (the fourth of the original four never is)
constexpr int MaxDebris = 20;

// The play area inside the walls, logical pixels.
constexpr int PlayLeft = 16;
constexpr int PlayRight = 224;
constexpr int PlayTop = 16;
// A ball, the capsule or a debris piece whose top edge falls further than this has left
// play: the ball is lost, the others fall out.
constexpr int FallenOutBelow = 232;

// A cell of the brick field, logical pixels. With both field offsets 0, cell (0, 0) has
// its top-left corner at (PlayLeft, PlayTop).
constexpr int BrickCellWidth = 16;
constexpr int BrickCellHeight = 8;

constexpr int LivesAtStart = 5;
constexpr int PaddleHeightY = 216; // PaddleY, never changes
constexpr int NormalPaddleWidth = 32;

struct Ball {
    float X, Y;         // top-left corner of the 8 x 8 ball
    float VX, VY;       // pixels per frame at SpeedFactor 1; VY < 0 is upward
    int32_t Held;       // sits on the sticky paddle
    int32_t HoldOffset; // held ball's X minus PaddleX
};

struct Shot {
    int32_t X, Y;
};

struct Hazard {
    int32_t X, Y;         // top-left corner of the 16 x 16 hazard
    int32_t DX, DY;       // -1, 0 or +1 per frame
    int32_t Step;         // next entry of the turn table, 0-7
    int32_t ExplodeTimer; // frames of explosion left (slots beyond HazardCount)
};

// What a falling piece is.
enum class DebrisKind : int32_t {
    BrickPiece,  // a plain brick's piece, of its Colour
    BombPiece,   // a bomb brick's piece: caught, it destroys the paddle
    ScoreMarker, // the points a caught piece scored, rising as it counts down
};

struct DebrisPiece {
    int32_t X;
    float Y;
    float VY; // positive downward
    DebrisKind Kind;
    int32_t Colour;     // a brick piece: the plain brick code it shows, 1-8
    int32_t Combo;      // a score marker: the catch combo, 1-9 (it shows 10 * Combo)
    int32_t MarkerStep; // a score marker: 10 down to 1, two to a glyph column; 0 expired
};

struct GameStateRecord {
    // Progress and control
    int32_t Score;
    int32_t Lives;
    int32_t LapCount;
    int32_t DemoMode;
    int32_t QuitRequested;
    int32_t WarpCheat;
    int32_t SavedScore;
    int32_t SavedLevel;
    int32_t BonusLifeGiven; // cleared only at program start
    int32_t ScoreChanged;   // the score figure is redrawn at the end of this frame
    int32_t LivesChanged;   // the lives figure is redrawn at the end of this frame

    // Timers, in frames
    int32_t LevelIntroTimer;
    int32_t LaunchTimer;
    int32_t GameOverTimer;
    int32_t StallCounter;

    // Paddle
    int32_t PaddleX;
    int32_t PaddleY;
    int32_t PaddleWidth;
    int32_t PaddleTargetWidth;
    int32_t StickyPaddle;
    int32_t Gun;             // 0 none, else the mount animation step
    int32_t ExitDoor;        // 0 closed, 1-115 open (animation step)
    int32_t PaddleExplosion; // 0 intact, 1-24 explosion frame
    int32_t PaddleDip;       // 0-25, recoil after a catch
    int32_t DemoAimOffset;

    // Balls
    float BallSpeed;
    int32_t BallCount;
    Ball Balls[MaxBalls];
    int32_t PowerBall;
    int32_t PowerBallTimer;

    // The falling capsule
    int32_t CapsuleKind; // 0 none, 1-9
    int32_t CapsuleX;
    float CapsuleY;

    // Gun shots
    int32_t ShotCount;
    Shot Shots[MaxShots];

    // Hazards and the gate
    int32_t HazardCount;
    int32_t HazardTimer;
    int32_t GateFrame; // 0 closed - 16 open
    Hazard Hazards[MaxHazards];

    // Falling debris and score markers
    int32_t DebrisCount;
    DebrisPiece Debris[MaxDebris];
    int32_t CatchCombo; // 0-9
};

QUENVARIX_GAME_GLOBAL(GameStateRecord, GameState);

QUENVARIX_GAME_GLOBAL(int32_t, LevelIndex);   // 0-24
QUENVARIX_GAME_GLOBAL(int32_t, BricksLeft);   // bricks still to destroy in this level
QUENVARIX_GAME_GLOBAL(int32_t, FrameCounter); // play frames since the title was entered
QUENVARIX_GAME_GLOBAL(int32_t, FieldOffsetX); // offset of the whole brick field (last level only)
QUENVARIX_GAME_GLOBAL(int32_t, FieldOffsetY);

// The top-left corner of a brick cell, where the field stands now.
inline int32_t BrickCellLeft(int column) {
    return PlayLeft + FieldOffsetX + BrickCellWidth * column;
}
inline int32_t BrickCellTop(int row) {
    return PlayTop + FieldOffsetY + BrickCellHeight * row;
}
QUENVARIX_GAME_GLOBAL(int32_t, FieldStepX); // +1 or -1 per frame on the last level
QUENVARIX_GAME_GLOBAL(int32_t, FieldStepY);
QUENVARIX_GAME_GLOBAL(int32_t,
                      FullRedraw); // the play screen is repainted whole at the end of the frame
QUENVARIX_GAME_GLOBAL(int32_t,
                      StatsDisplay); // the statistics line is shown in play (set by the d key)
QUENVARIX_GAME_GLOBAL(int32_t,
                      ReplayShown); // a kept game is being played back: the banner says "REPLAY"
// Movement scale of this frame: the pacer's figure for it (1.0 when the game keeps up with
// 50 frames per second), lowered by the balls' step limit for the rest of the frame.
QUENVARIX_GAME_GLOBAL(float, SpeedFactor);

#ifndef QUENVARIX_DRAWING
// Every game global back to its value at program start: no score or lives, ball speed
// 1.5, level 0, all tables empty, SpeedFactor 1, the levels of the current rules.
void ResetProgramState();

// The pacer's movement scale for the frame that follows.
void SetSpeedFactor(float paced);

// Steps the drawing sequence takes at their places in every play frame:
// one more play frame, after the brick field is drawn;
void AdvanceFrameCounter();
// the status stage has shown the changed score and lives figures;
void ClearFigureChanges();
// the frame end has repainted the play screen whole.
void ClearFullRedraw();
#endif
