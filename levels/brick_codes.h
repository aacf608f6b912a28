// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The brick codes of BrickGrid. Resting codes stay until hit; a hit writes a flash code,
// which counts down by one per frame (AdvanceBrickCountdowns) to the next resting code.
#pragma once

#include <cstdint>

constexpr int32_t EmptyCell = 0;
constexpr int32_t FirstPlainBrick = 1; // 1-8: plain bricks of eight colours
constexpr int32_t LastPlainBrick = 8;
constexpr int32_t BombBrick = 9;
constexpr int32_t ToughBrick = 10;
constexpr int32_t ToughBrickHit = 19;     // flashes down to 11, which becomes plain brick 2
constexpr int32_t ToughBrickSettled = 11; // the last flash code before the plain brick
constexpr int32_t SolidBrick = 20;
constexpr int32_t SolidBrickHit = 29;    // flashes down to 20
constexpr int32_t OneWayDownBrick = 30;  // stops balls moving down
constexpr int32_t OneWayUpBrick = 31;    // stops balls moving up
constexpr int32_t ArmouredBrick = 40;    // three armour hits left
constexpr int32_t ArmouredBrickHit = 69; // flashes down to 60
constexpr int32_t ArmouredTwoLeft = 60;
constexpr int32_t ArmouredTwoLeftHit = 59; // flashes down to 50
constexpr int32_t ArmouredOneLeft = 50;
constexpr int32_t ArmouredOneLeftHit = 49; // flashes down to 41, which becomes plain brick 2
constexpr int32_t ArmouredSettled = 41;
constexpr int32_t BrickAfterToughHits = 2; // tough and armoured bricks end as plain brick 2

// Codes a ball or shot destroys at once (plain and bomb bricks).
constexpr bool IsBreakable(int32_t code) {
    return code >= FirstPlainBrick && code <= BombBrick;
}

// Codes counted in BricksLeft at level start: each is destroyed exactly once as a code
// 1-9 brick, so the count reaches 0 with the last destructible brick.
constexpr bool CountsTowardBricksLeft(int32_t code) {
    return (code >= 1 && code <= 19) || code == ArmouredBrick;
}

// Solid and one-way bricks (20-39) deflect even the power ball.
constexpr bool IsIndestructible(int32_t code) {
    return code >= SolidBrick && code <= 39;
}
