// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/paddle.h"

#include "game/ball.h"
#include "game/game_state.h"
#include "game/shots.h"
#include "game/sound_effects.h"
#include "platform/input.h"

// Places the paddle from the pointer and runs what depends on it: waiting and held balls, the gun,
// the width change and the explosion count. The right limit is worked out from the current
// PaddleWidth on each call, so it shifts while the paddle grows or shrinks. An open exit door
// lifts that limit for steering and for ClampPaddleToWall, but not for PreClampPaddle or
// LimitExplodingPaddle.
int PaddleRightLimit() {
    return PlayRight - GameState.PaddleWidth;
}

void PreClampPaddle() {
    // The pointer's x is taken as a playfield x as it is, also at 640 x 480.
    if (MouseX > PaddleRightLimit()) {
        GameState.PaddleX = PaddleRightLimit();
    } else if (MouseX < PaddleLeftLimit) {
        GameState.PaddleX = PaddleLeftLimit;
    } else {
        GameState.PaddleX = MouseX;
    }
}

// Copies PaddleX into the balls, so PreClampPaddle has to come earlier in the frame for them to
// follow the pointer.
void HoldWaitingBalls() {
    GameStateRecord& g = GameState;
    for (int i = 0; i < g.BallCount; i++) {
        Ball& ball = g.Balls[i];
        ball.X = static_cast<float>(g.PaddleX + ball.HoldOffset);
        ball.Y = static_cast<float>(g.PaddleY - 6);
    }
}

void SteerPlayerPaddle() {
    GameStateRecord& g = GameState;
    const int w = g.PaddleWidth;
    if (MouseX <= PaddleRightLimit()) {
        g.PaddleX = MouseX < PaddleLeftLimit ? PaddleLeftLimit : MouseX;
    } else if (g.ExitDoor == 0) {
        g.PaddleX = PaddleRightLimit();
    } else if (MouseX > ExitDoorReach - w) {
        // At width 32 the door is taken once MouseX is above 216. Emptying BricksLeft is what wins
        // the level.
        g.PaddleX = ExitDoorReach - w;
        BricksLeft = 0;
        g.Score += ExitDoorPoints;
        g.ScoreChanged = 1;
        PlaySound(SoundWarp);
        FullRedraw = 1;
    }
    // Between the wall and the door's far edge the paddle stays where it is.
}

void UseLeftButton() {
    GameStateRecord& g = GameState;
    // A sticky paddle takes the button even with no ball held, so a mounted gun stays silent
    // meanwhile.
    if (g.StickyPaddle) {
        ReleaseHeldBalls();
    } else if (g.Gun != 0 && g.PaddleExplosion == 0) {
        FireShot(FrameCounter % 4);
    }
}

void ClampPaddleToWall() {
    if (GameState.ExitDoor == 0) {
        LimitPaddleToRightWall();
    }
}

void ReleaseHeldBalls() {
    GameStateRecord& g = GameState;
    for (int i = 0; i < g.BallCount; i++) {
        Ball& ball = g.Balls[i];
        if (ball.Held) {
            BounceVelocity(ball);
            ball.Held = 0;
        }
    }
}

void LimitPaddleToRightWall() {
    if (GameState.PaddleX > PaddleRightLimit()) {
        GameState.PaddleX = PaddleRightLimit();
    }
}

bool PaddleInPlay() {
    return GameState.GameOverTimer == 0 && GameState.Lives > 0;
}

void LimitExplodingPaddle() {
    if (PaddleInPlay() && GameState.PaddleExplosion != 0) {
        LimitPaddleToRightWall();
    }
}

void AdvancePaddleCounters() {
    GameStateRecord& g = GameState;
    if (!PaddleInPlay()) {
        return;
    }
    if (g.PaddleExplosion != 0) {
        g.PaddleExplosion++;
        // Gun mounting and width change stand still during the explosion.
        return;
    }
    if (g.Gun != 0) {
        // Steps 1 to 6 one at a time, then jumps from 6 to 9 and stays there.
        g.Gun = g.Gun <= 5 ? g.Gun + 1 : GunMountedStep;
    }
    // Steps of 2 need an even difference between the widths: a target of 33 from 32 would swing
    // between 34 and 32 without settling.
    if (g.PaddleTargetWidth < g.PaddleWidth) {
        g.PaddleWidth -= 2;
    } else if (g.PaddleTargetWidth > g.PaddleWidth) {
        g.PaddleWidth += 2;
    }
}

void SettlePaddleDip() {
    if (GameState.PaddleDip > 0) {
        GameState.PaddleDip--;
    }
}
