// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/hazards.h"

#include "game/ball_step.h"
#include "game/game_state.h"
#include "game/sound_effects.h"
#include "levels/brick_codes.h"
#include "levels/level_data.h"

namespace {

struct HazardTurn {
    int32_t DX, DY;
};
// The direction a blocked hazard takes next, by its Step.
const HazardTurn HazardTurns[8] = {{1, 0}, {0, 1},  {-1, 0}, {0, 1},
                                   {1, 0}, {0, -1}, {-1, 0}, {0, -1}};

// The limits of a freely moving hazard's corner inside the walls.
constexpr int32_t LeftmostX = 17;
constexpr int32_t RightmostX = 207;
constexpr int32_t TopY = 16;
constexpr int32_t BottomY = 223;
constexpr int32_t GateExitY = 15; // the last row of the drop through the gate

int32_t ProbeOffset(int32_t direction) {
    return direction > 0 ? 15 : (direction < 0 ? 1 : 8);
}

// The brick in the cell ahead of a hazard. Positions inside the walls always map into
// the grid; anything else reads as empty.
int32_t CodeAhead(const Hazard& hazard) {
    const int32_t column = (hazard.X + ProbeOffset(hazard.DX) - PlayLeft) / BrickCellWidth;
    const int32_t row = (hazard.Y + ProbeOffset(hazard.DY) - 15) / BrickCellHeight;
    // Guard: a hazard pushed out of the walls would read outside BrickGrid.
    if (column < 0 || column >= GridColumns || row < 0 || row >= GridRows) {
        return EmptyCell;
    }
    return BrickGrid[row * GridColumns + column];
}

bool WayIsFree(const Hazard& hazard, int32_t code) {
    return code == EmptyCell || (code == OneWayDownBrick && hazard.DX < 0) ||
           (code == OneWayUpBrick && hazard.DX > 0);
}

void SpawnHazard() {
    Hazard& hazard = GameState.Hazards[GameState.HazardCount];
    hazard = {GateX, 0, 0, 1, 0, 0}; // also ends an explosion still showing in the slot
    GameState.HazardCount++;
}

void MoveHazard(Hazard& hazard) {
    if (hazard.Y < GateExitY) {
        hazard.X = GateX;
        hazard.Y++;
        return;
    }
    if (hazard.Y == GateExitY) {
        hazard.Y = TopY;
        hazard.DX = 1;
        hazard.DY = 0;
        hazard.Step = 0;
    }
    const int32_t code = CodeAhead(hazard);
    if (!WayIsFree(hazard, code)) {
        hazard.DX = HazardTurns[hazard.Step].DX;
        hazard.DY = HazardTurns[hazard.Step].DY;
        hazard.Step = (hazard.Step + 1) % 8;
        return;
    }
    hazard.X += hazard.DX;
    if (hazard.X < LeftmostX || hazard.X > RightmostX) {
        hazard.X -= hazard.DX;
        hazard.DX = 0;
        hazard.DY = 1;
    }
    hazard.Y += hazard.DY;
    if (hazard.Y <= TopY || hazard.Y > BottomY) {
        hazard.DY = -hazard.DY;
        hazard.Y += hazard.DY;
    }
}

// Frames from the end of a wave to the next wave's countdown reaching the gate.
int32_t NextWaveTimer() {
    return (25 - LevelIndex) * 50 + 80;
}

} // namespace

void DestroyHazard(int slot) {
    if (slot < 0 || slot >= GameState.HazardCount) {
        return;
    }
    const int32_t x = GameState.Hazards[slot].X;
    const int32_t y = GameState.Hazards[slot].Y;
    for (int i = slot + 1; i < GameState.HazardCount; i++) {
        Hazard& to = GameState.Hazards[i - 1];
        const Hazard& from = GameState.Hazards[i];
        to.X = from.X;
        to.Y = from.Y;
        to.DX = from.DX;
        to.DY = from.DY;
        to.Step = from.Step;
    }
    GameState.HazardCount--;
    Hazard& burst = GameState.Hazards[GameState.HazardCount];
    burst.X = x;
    burst.Y = y;
    burst.ExplodeTimer = HazardExplosionFrames;
    PlaySound(SoundExplode1);
    GameState.Score += 50;
    GameState.ScoreChanged = 1;
    if (GameState.HazardCount == 0) {
        GameState.HazardTimer = NextWaveTimer();
        GameState.GateFrame = 0;
    }
}

void CollideBallWithHazards(int ballIndex) {
    Ball& ball = GameState.Balls[ballIndex];
    // A destroyed hazard's successor moves into its slot and waits for the next frame.
    for (int i = 0; i < GameState.HazardCount; i++) {
        const float x = static_cast<float>(GameState.Hazards[i].X);
        const float y = static_cast<float>(GameState.Hazards[i].Y);
        if (ball.X + 8.0f > x && ball.X < x + 16.0f && ball.Y + 8.0f > y && ball.Y < y + 16.0f) {
            if (!GameState.PowerBall) {
                ball.VX = GrowSideways(-ball.VX, 1.05);
                ball.VY = static_cast<float>(-static_cast<double>(ball.VY) * 0.95);
            }
            DestroyHazard(i);
        }
    }
}

bool ShotTouchesHazard(int x, int y, int slot) {
    const Hazard& hazard = GameState.Hazards[slot];
    return x + 8 > hazard.X && x < hazard.X + 16 && y + 8 > hazard.Y && y < hazard.Y + 16;
}

void CollidePaddleWithHazards() {
    if (GameState.PaddleExplosion != 0) {
        return;
    }
    const int32_t left = GameState.PaddleX;
    const int32_t top = GameState.PaddleY;
    for (int i = 0; i < GameState.HazardCount; i++) {
        const Hazard& hazard = GameState.Hazards[i];
        if (left + GameState.PaddleWidth > hazard.X && left < hazard.X + 16 &&
            top + 16 > hazard.Y && top < hazard.Y + 16) {
            DestroyHazard(i);
        }
    }
}

void UpdateHazardGate() {
    if (GameState.HazardTimer > 0) {
        GameState.HazardTimer--;
    }
    const int32_t t = GameState.HazardTimer;
    if (t >= 64) {
        return;
    }
    if (t >= 49) {
        GameState.GateFrame = 64 - t;
    } else if (t >= 16) {
        GameState.GateFrame = GateOpen;
        // Three spawn times 16 frames apart; a wave cut short by a hit stays short.
        if (GameState.HazardCount <= 2 && t == 16 * (2 - GameState.HazardCount) + 16) {
            SpawnHazard();
        }
    } else {
        GameState.GateFrame = t;
    }
}

void MoveHazards() {
    for (int i = 0; i < GameState.HazardCount; i++) {
        MoveHazard(GameState.Hazards[i]);
    }
}

void AdvanceHazardExplosions() {
    for (int i = GameState.HazardCount; i < MaxHazards; i++) {
        Hazard& slot = GameState.Hazards[i];
        if (slot.ExplodeTimer != 0) {
            slot.ExplodeTimer--;
        }
    }
}
