// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/ball.h"

#include "game/bricks.h"
#include "game/hazards.h"
#include "game/lives.h"
#include "game/sound_effects.h"
#include "levels/level_data.h"
#include "platform/game_random.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr float LeftLimit = BallLeftLimit;
constexpr float RightLimit = BallRightLimit;
constexpr float TopLimit = BallTopLimit;
constexpr int StallLimit = 1000;
constexpr float SpeedUpCap = 3.0f;
constexpr int LastBounceZone = BounceEntries - 1;

// Lowers SpeedFactor, for everything that still moves in this frame, so that this
// velocity component moves at most LargestBallStep. A long frame (SpeedFactor in the
// hundreds after the machine slept) thus cannot carry a ball through a wall, a brick or
// the paddle's contact band in one step.
// Guard: both components, either sign: a fast sideways or rising ball would pass walls too.
void LimitStep(float velocity) {
    const float size = std::fabs(velocity);
    if (size * SpeedFactor > LargestBallStep) {
        SpeedFactor = LargestBallStep / size;
    }
}

void MoveBall(Ball& ball) {
    LimitStep(ball.VY);
    LimitStep(ball.VX);
    ball.X += ball.VX * SpeedFactor;
    ball.Y += ball.VY * SpeedFactor;
    // The bounce takes the ball back by the same step; it does not clamp the position.
    if (ball.X > RightLimit || ball.X < LeftLimit) {
        ball.VX = -ball.VX;
        ball.X += ball.VX * SpeedFactor;
        PlaySound(SoundWall);
    }
    if (ball.Y < TopLimit) {
        ball.VY = -ball.VY;
        ball.Y += ball.VY * SpeedFactor;
        PlaySound(SoundWall);
    }
}

// Removes ball i; the later balls move down one place, keeping their order.
void RemoveBall(int i) {
    for (int j = i; j + 1 < GameState.BallCount; j++) {
        GameState.Balls[j] = GameState.Balls[j + 1];
    }
    GameState.BallCount--;
}

// A ball that has gone too long without the paddle is tilted and slowed a little.
void NudgeStalledBall(Ball& ball) {
    GameState.StallCounter++;
    if (GameState.StallCounter <= StallLimit) {
        return;
    }
    if (ball.VX == 0.0f) {
        ball.VX = 0.1f;
    } else {
        ball.VX = GrowSideways(ball.VX, 1.1);
    }
    ball.VY = static_cast<float>(static_cast<double>(ball.VY) * 0.9);
    GameState.StallCounter = 0;
}

void MeetPaddle(Ball& ball) {
    const int paddleX = GameState.PaddleX;
    const int paddleY = GameState.PaddleY;
    const int width = GameState.PaddleWidth;
    if (GameState.PaddleExplosion != 0 || ball.Held || !(ball.VY > 0.0f) ||
        !(ball.Y > static_cast<float>(paddleY - 6)) ||
        !(ball.Y < static_cast<float>(paddleY + 8)) ||
        !(ball.X > static_cast<float>(paddleX - 8)) ||
        !(ball.X < static_cast<float>(paddleX + width))) {
        return;
    }
    // The demo's next aim, drawn at every contact, in a player's game too.
    GameState.DemoAimOffset = -(GameRandom() % width) / 2;
    if (GameState.StickyPaddle) {
        ball.Held = 1;
        PlaySound(SoundWall);
        GameState.StallCounter = 0;
        int offset = static_cast<int>(ball.X) - paddleX; // X is within the paddle's band here
        if (offset < 0) {
            offset = 0;
        } else if (offset > width - 7) {
            offset = width - 7;
        }
        ball.HoldOffset = offset;
        ball.Y = static_cast<float>(paddleY - 6);
        return;
    }
    BounceVelocity(ball);
    GameState.StallCounter = 0;
    PlaySound(SoundBase);
    // At most one step below the paddle's top.
    const float highest = static_cast<float>(paddleY) - ball.VY;
    if (ball.Y >= highest) {
        ball.Y = highest;
    }
}

// The life lost, the stall nudge and the paddle contact of ball i.
void FinishBall(int i) {
    if (GameState.PaddleExplosion == PaddleExplosionFrames) {
        LoseLife();
    }
    Ball& ball = GameState.Balls[i];
    NudgeStalledBall(ball);
    MeetPaddle(ball);
}

} // namespace

bool UpdateBall(int i) {
    Ball& ball = GameState.Balls[i];
    if (GameState.StickyPaddle && ball.Held) {
        ball.X = static_cast<float>(GameState.PaddleX + ball.HoldOffset);
        ball.Y = static_cast<float>(GameState.PaddleY - 6);
    } else if (GameState.LaunchTimer == 0) {
        MoveBall(ball);
    }
    if (ball.Y > static_cast<float>(FallenOutBelow)) {
        if (GameState.BallCount > 1) {
            RemoveBall(i);
            if (i >= GameState.BallCount) {
                return false;
            }
        } else if (GameState.PaddleExplosion == 0) {
            // The last ball: it falls on below the screen while the paddle explodes.
            GameState.PaddleExplosion = 1;
            GameState.ShotCount = 0;
            PlaySound(SoundExplode2);
        }
    }
    FinishBall(i);
    return true;
}

void UpdateBalls() {
    for (int i = 0; i < GameState.BallCount; i++) {
        if (!UpdateBall(i)) {
            continue;
        }
        HitList hits;
        CollideBallWithBricks(GameState.Balls[i], hits);
        if (hits.Count > 0) {
            ResolveBrickHits(hits);
        }
        CollideBallWithHazards(i);
    }
}

void BounceVelocity(Ball& ball) {
    const int width = GameState.PaddleWidth;
    const float half = static_cast<float>(width / 2);
    const float speed = GameState.BallSpeed;
    // -12 with the ball's centre over the paddle's left edge, +12 over its right edge.
    const float t = ((ball.X + 4.0f) - static_cast<float>(GameState.PaddleX) - half) / half * 12.0f;
    int zone = LastBounceZone;
    int dir = 1;
    // Beyond the edges the outermost zone holds; t is tested before it is converted, so
    // no position can give a zone outside the tables.
    // Guard: a t far out (or NaN) would make the conversion to int undefined.
    if (t > -13.0f && t < 13.0f) {
        zone = static_cast<int>(t);
        dir = zone >= 0 ? 1 : -1;
        zone = std::abs(zone);
        if (zone > LastBounceZone) {
            zone = LastBounceZone;
        }
    } else if (t < 0.0f) {
        dir = -1;
    }
    ball.VX = static_cast<float>(dir) * speed * BounceSin[zone];
    ball.VY = -speed * BounceCos[zone];
    if (ball.VY >= -0.5f) {
        ball.VY = -1.0f; // a minimum upward speed
    }
}

void SpeedUpBalls() {
    if (FrameCounter % (400 - 10 * LevelIndex) == 0 && GameState.BallSpeed < SpeedUpCap) {
        GameState.BallSpeed = static_cast<float>(static_cast<double>(GameState.BallSpeed) + 0.1);
    }
}
