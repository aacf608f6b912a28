// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/capsule.h"

#include "game/game_state.h"
#include "game/sound_effects.h"
#include "levels/level_data.h"
#include "platform/game_random.h"

#include <algorithm>

namespace {

// The kind of a new capsule by the random value modulo 20.
constexpr int32_t KindByDraw[20] = {
    CapsuleExpand,    CapsuleExpand,    CapsuleExpand,    CapsuleExpand,    CapsuleSlow,
    CapsuleSlow,      CapsuleSticky,    CapsuleSticky,    CapsuleSticky,    CapsuleShrink,
    CapsuleShrink,    CapsuleMultiBall, CapsuleMultiBall, CapsuleMultiBall, CapsulePowerBall,
    CapsulePowerBall, CapsuleExit,      CapsuleExtraLife, CapsuleGun,       CapsuleGun,
};

// The bonuses that every kind but multi-ball and extra life switch off or reset.
void ResetPaddleBonuses() {
    GameState.ExitDoor = 0;
    GameState.Gun = 0;
    GameState.PaddleTargetWidth = NormalPaddleWidth;
    GameState.StickyPaddle = 0;
}

float Scaled(float value, double factor) {
    return static_cast<float>(static_cast<double>(value) * factor);
}

// Up to two balls from the one in the last used slot, mirrored sideways; an added ball is
// never held, whatever its slot held before.
void AddExtraBalls() {
    if (GameState.BallCount < 1) {
        return;
    }
    const Ball source = GameState.Balls[GameState.BallCount - 1];
    if (GameState.BallCount < MaxBalls) {
        GameState.Balls[GameState.BallCount] = {source.X,  source.Y, -source.VX,
                                                source.VY, 0,        source.HoldOffset};
        GameState.BallCount++;
    }
    if (GameState.BallCount < MaxBalls) {
        GameState.Balls[GameState.BallCount] = {
            source.X, source.Y,         Scaled(-source.VX, 1.2), Scaled(-source.VY, 0.8),
            0,        source.HoldOffset};
        GameState.BallCount++;
    }
}

} // namespace

void TryReleaseCapsule(int row, int column) {
    if (GameState.CapsuleKind != 0 || FrameCounter % 2 == 0) {
        return;
    }
    int32_t kind = KindByDraw[GameRandom() % 20];
    if (kind == CapsuleExit && LevelIndex == LastLevelIndex) {
        kind = CapsuleExtraLife;
    }
    if (kind == CapsuleExtraLife && (LevelIndex == 0 || LevelIndex == 1)) {
        kind = CapsuleGun;
    }
    if (kind == CapsuleShrink && GameState.Lives <= 1) {
        kind = CapsuleExtraLife;
    }
    GameState.CapsuleX = BrickCellLeft(column);
    GameState.CapsuleY = static_cast<float>(BrickCellTop(row));
    GameState.CapsuleKind = kind;
    GameState.Score += 20;
}

void UpdateCapsule() {
    if (GameState.CapsuleKind == 0) {
        return;
    }
    GameState.CapsuleY += SpeedFactor;
    // An exploding paddle neither catches nor loses it: the lost life removes it.
    if (GameState.PaddleExplosion != 0) {
        return;
    }
    const float top = static_cast<float>(GameState.PaddleY - 8);
    const float bottom = static_cast<float>(GameState.PaddleY + 8);
    const bool caught = top < GameState.CapsuleY && GameState.CapsuleY < bottom &&
                        GameState.PaddleX - 16 < GameState.CapsuleX &&
                        GameState.CapsuleX < GameState.PaddleX + GameState.PaddleWidth;
    if (caught) {
        GameState.Score += 50;
        GameState.ScoreChanged = 1;
        PlaySound(SoundBonus);
        ApplyCapsule(GameState.CapsuleKind);
        GameState.CapsuleKind = 0;
    } else if (GameState.CapsuleY > static_cast<float>(FallenOutBelow)) {
        GameState.CapsuleKind = 0;
    }
}

// A caught capsule frees the balls held by the sticky paddle: each keeps the velocity it
// had when it was caught and, moving down, meets the paddle again in the next frame.
static void FreeHeldBalls() {
    for (int i = 0; i < GameState.BallCount; i++) {
        GameState.Balls[i].Held = 0;
    }
}

void ApplyCapsule(int kind) {
    switch (kind) {
    case CapsuleExpand:
        ResetPaddleBonuses();
        GameState.PaddleTargetWidth = std::min(GameState.PaddleWidth + 8, WidestPaddle);
        GameState.PowerBall = 0;
        FreeHeldBalls();
        break;
    case CapsuleSlow:
        ResetPaddleBonuses();
        GameState.PowerBall = 0;
        FreeHeldBalls();
        for (int i = 0; i < GameState.BallCount; i++) {
            Ball& ball = GameState.Balls[i];
            ball.VX = Scaled(ball.VX, 0.75);
            ball.VY = Scaled(ball.VY, 0.75);
        }
        GameState.BallSpeed = std::max(Scaled(GameState.BallSpeed, 0.75), 1.0f);
        break;
    case CapsuleSticky:
        ResetPaddleBonuses();
        GameState.StickyPaddle = 1;
        GameState.PowerBall = 0;
        break;
    case CapsuleShrink:
        ResetPaddleBonuses();
        GameState.PaddleTargetWidth = std::max(GameState.PaddleWidth - 8, NarrowestPaddle);
        GameState.PowerBall = 0;
        FreeHeldBalls();
        break;
    case CapsuleMultiBall:
        GameState.ExitDoor = 0;
        FreeHeldBalls();
        AddExtraBalls();
        break;
    case CapsulePowerBall:
        ResetPaddleBonuses();
        GameState.PowerBall = 1;
        GameState.PowerBallTimer = PowerBallFrames;
        FreeHeldBalls();
        break;
    case CapsuleExtraLife:
        // The status stage redraws the lives figure in this frame.
        GameState.Lives++;
        GameState.LivesChanged = 1;
        break;
    case CapsuleExit:
        ResetPaddleBonuses();
        GameState.ExitDoor = 1;
        FreeHeldBalls();
        break;
    case CapsuleGun:
        ResetPaddleBonuses();
        GameState.Gun = 1;
        FreeHeldBalls();
        break;
    default:
        break;
    }
}

void RunPowerBallTime() {
    if (GameState.PowerBallTimer > 0) {
        GameState.PowerBallTimer--;
    } else {
        GameState.PowerBall = 0;
    }
}
