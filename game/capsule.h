// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Capsules: release from a broken brick, the fall, the catch and the nine bonuses.
#pragma once

#include <cstdint>

// The capsule kinds (CapsuleKind 0 means none is falling).
constexpr int32_t CapsuleExpand = 1;
constexpr int32_t CapsuleSlow = 2;
constexpr int32_t CapsuleSticky = 3;
constexpr int32_t CapsuleShrink = 4;
constexpr int32_t CapsuleMultiBall = 5;
constexpr int32_t CapsulePowerBall = 6;
constexpr int32_t CapsuleExtraLife = 7;
constexpr int32_t CapsuleExit = 8;
constexpr int32_t CapsuleGun = 9;

constexpr int32_t PowerBallFrames = 750;
constexpr int32_t WidestPaddle = 80;
constexpr int32_t NarrowestPaddle = 16;

#ifndef QUENVARIX_DRAWING
// A ball's hit on a code 1-9 brick may release a capsule (at most one falls at a time).
void TryReleaseCapsule(int row, int column);

// The falling capsule: fall, catch (50 points and its bonus) or loss at the bottom.
void UpdateCapsule();

// The bonus of a caught capsule of kind 1-9.
void ApplyCapsule(int kind);

// The power ball's time, once a frame at the end of the drawing (also while the game is
// over): the timer runs down, and the power ball ends once it has run out.
void RunPowerBallTime();
#endif
