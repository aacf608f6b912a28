// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/bricks.h"

#include "game/ball_step.h"
#include "game/capsule.h"
#include "game/debris.h"
#include "game/sound_effects.h"
#include "levels/brick_codes.h"
#include "levels/level_data.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float BallDebrisSpeed = 0.75f;

int32_t& Cell(int row, int column) {
    return BrickGrid[row * GridColumns + column];
}

// The probe point: the leading corner one pixel inside the ball, or its middle column
// when it has no sideways movement.
int ProbeX(const Ball& ball) {
    if (ball.VX > 0.0f) {
        return 6;
    }
    return ball.VX == 0.0f ? 4 : 1;
}

int ProbeY(const Ball& ball) {
    return ball.VY > 0.0f ? 6 : 1;
}

// trunc(v) div size, when that lies in 0 .. count - 1. The range is tested on the float
// before it is converted, so that no position, however far out (or not a number), is ever
// converted out of range; for every finite v the answer is that of the integer test.
// Guard: a position far out (or NaN) would make the conversion to int undefined.
bool CellOf(float v, int size, int count, int& cell) {
    if (!(v > static_cast<float>(-size) && v < static_cast<float>(size * count))) {
        return false;
    }
    cell = static_cast<int>(v) / size;
    return true;
}

bool IsOneWay(int32_t code) {
    return code == OneWayDownBrick || code == OneWayUpBrick;
}

// Whether a brick that is not one-way turns the ball: solid ones always, the others only
// when the power ball is off.
bool Deflects(int32_t code) {
    return IsIndestructible(code) || !GameState.PowerBall;
}

// A one-way brick stops a ball only in its blocking direction.
bool OneWayBlocks(int32_t code, const Ball& ball) {
    return (code == OneWayDownBrick && ball.VY > 0.0f) || (code == OneWayUpBrick && ball.VY < 0.0f);
}

void Append(HitList& hits, int32_t code, int column, int row) {
    hits.Hits[hits.Count++] = {code, column, row};
}

// The cell entered by the vertical movement alone.
void VerticalTest(Ball& ball, HitList& hits, int row, int column, int py) {
    const int32_t code = Cell(row, column);
    if (code == EmptyCell) {
        return;
    }
    Append(hits, code, column, row);
    if (OneWayBlocks(code, ball) || (!IsOneWay(code) && Deflects(code))) {
        // Moving down the probe lands on the brick's top row, moving up just below it.
        const int y = BrickCellTop(row) - py + (ball.VY < 0.0f ? BrickCellHeight : 0);
        // Guard: a ball in a top-row brick, placed above the ceiling, would bounce there for ever.
        ball.Y = static_cast<float>(std::max(y, BallTopLimit));
        ball.VY = -ball.VY;
    }
}

// The cell entered by the horizontal movement alone; one-way bricks never turn a ball
// sideways.
void HorizontalTest(Ball& ball, HitList& hits, int row, int column, int px) {
    const int32_t code = Cell(row, column);
    if (code == EmptyCell) {
        return;
    }
    Append(hits, code, column, row);
    if (!IsOneWay(code) && Deflects(code)) {
        const int x = BrickCellLeft(column) - px + (ball.VX < 0.0f ? BrickCellWidth : 0);
        // Guard: a ball in an edge brick, placed inside the wall, would bounce there for ever.
        ball.X = static_cast<float>(std::clamp(x, BallLeftLimit, BallRightLimit));
        ball.VX = -ball.VX;
    }
}

// A brick met only diagonally turns the ball back on both axes, without moving it.
void CornerTest(Ball& ball, HitList& hits, int row, int column) {
    const int32_t code = Cell(row, column);
    if (code == EmptyCell) {
        return;
    }
    Append(hits, code, column, row);
    if (!IsOneWay(code) && Deflects(code)) {
        ball.VX = -ball.VX;
        ball.VY = -ball.VY;
    } else if (OneWayBlocks(code, ball)) {
        ball.VY = -ball.VY;
    }
}

int32_t NextBrickCode(int32_t code) {
    if (code >= FirstPlainBrick && code <= LastPlainBrick) {
        return code;
    }
    switch (code) {
    case BombBrick:
    case ToughBrick:
    case SolidBrick:
    case OneWayDownBrick:
    case OneWayUpBrick:
    case ArmouredBrick:
    case ArmouredOneLeft:
    case ArmouredTwoLeft:
        return code;
    case ToughBrickSettled:
    case ArmouredSettled:
        return BrickAfterToughHits;
    default:
        return code - 1; // a flash code
    }
}

} // namespace

void CollideBallWithBricks(Ball& ball, HitList& hits) {
    hits.Count = 0;
    hits.Direction = -1;
    const int px = ProbeX(ball);
    const int py = ProbeY(ball);
    const float left = static_cast<float>(PlayLeft);
    const float top = static_cast<float>(PlayTop);
    const float offsetX = static_cast<float>(FieldOffsetX);
    const float offsetY = static_cast<float>(FieldOffsetY);
    const float probeX = static_cast<float>(px);
    const float probeY = static_cast<float>(py);
    const float stepX = ball.VX * SpeedFactor;
    const float stepY = ball.VY * SpeedFactor;

    // The current cell, and the one a frame's movement back; evaluated left to right.
    int c1 = 0, r1 = 0, c0 = 0, r0 = 0;
    if (!CellOf(ball.X - left - offsetX + probeX, BrickCellWidth, GridColumns, c1) ||
        !CellOf(ball.Y - top - offsetY + probeY, BrickCellHeight, GridRows, r1) ||
        !CellOf(ball.X - left - offsetX - stepX + probeX, BrickCellWidth, GridColumns, c0) ||
        !CellOf(ball.Y - top - offsetY - stepY + probeY, BrickCellHeight, GridRows, r0)) {
        return;
    }

    hits.Direction = ball.VY > 0.0f ? 1 : -1;
    if (std::fabs(ball.VY) - std::fabs(ball.VX) >= 0.0f) {
        VerticalTest(ball, hits, r1, c0, py);
        HorizontalTest(ball, hits, r0, c1, px);
    } else {
        HorizontalTest(ball, hits, r0, c1, px);
        VerticalTest(ball, hits, r1, c0, py);
    }
    if (hits.Count == 0) {
        CornerTest(ball, hits, r1, c1);
    }
}

void ResolveBrickHits(const HitList& hits) {
    for (int i = 0; i < hits.Count; i++) {
        const BrickHit& hit = hits.Hits[i];
        if (hit.Code >= ToughBrick) {
            StrikeBrick(hit.Row, hit.Column);
            if (GameState.PaddleExplosion == 0) {
                PlaySound(SoundBrick1);
            }
        } else if (IsBreakable(hit.Code) && GameState.PaddleExplosion == 0) {
            // While the paddle explodes balls destroy no bricks and make no sound on them.
            PlaySound(SoundBrick2);
            if (Cell(hit.Row, hit.Column) != EmptyCell) {
                BreakBrick(hit.Row, hit.Column,
                           BallDebrisSpeed * static_cast<float>(hits.Direction));
            }
            TryReleaseCapsule(hit.Row, hit.Column);
            GameState.ScoreChanged = 1;
        }
    }
}

void StrikeBrick(int row, int column) {
    int32_t& code = Cell(row, column);
    switch (code) {
    case ToughBrick:
        code = ToughBrickHit;
        break;
    case SolidBrick:
        code = SolidBrickHit;
        break;
    case ArmouredBrick:
        code = ArmouredBrickHit;
        break;
    case ArmouredTwoLeft:
        code = ArmouredTwoLeftHit;
        break;
    case ArmouredOneLeft:
        code = ArmouredOneLeftHit;
        break;
    default:
        break; // flashing, one-way and unknown codes ignore hits
    }
}

void BreakBrick(int row, int column, float debrisSpeed) {
    int32_t& cell = Cell(row, column);
    const int32_t code = cell;
    if (!IsBreakable(code)) {
        return;
    }
    cell = EmptyCell;
    BricksLeft--;
    GameState.Score += 10;
    GameState.ScoreChanged = 1;
    AddDebris(BrickCellLeft(column), static_cast<float>(BrickCellTop(row)), debrisSpeed, code);
}

void AdvanceBrickCountdowns() {
    for (int32_t& cell : BrickGrid) {
        if (cell > EmptyCell) {
            cell = NextBrickCode(cell);
        }
    }
}
