// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/lives.h"

#include "game/game_state.h"
#include "game/level_setup.h"

void LoseLife() {
    GameStateRecord& g = GameState;
    // Guard: a life lost once the game is already over (the demo's time-out sets Lives to
    // 0 while the paddle explodes) leaves Lives at 0 and starts no second countdown.
    if (g.Lives > 0) {
        g.Lives--;
        g.LivesChanged = 1;
        if (g.Lives == 0) {
            g.GameOverTimer = GameOverFrames;
        }
    }

    g.BallCount = 1;
    PlaceWaitingBall(g.Balls[0]);
    g.LaunchTimer = LaunchWaitAfterLostLife;

    // A little faster per lap than at level set-up.
    g.BallSpeed = static_cast<float>(LevelIndex * 0.05 + 1.5 + g.LapCount * 1.25);
    GiveLaunchVelocity(g.Balls[0]);

    g.PowerBall = 0;
    g.PaddleTargetWidth = g.PaddleWidth = NormalPaddleWidth;
    g.StickyPaddle = 0;
    g.PaddleExplosion = 0;
    g.Gun = 0;
    g.ExitDoor = 0;
    g.CatchCombo = 0;
    g.CapsuleKind = 0;
}

void AwardExtraLife() {
    GameStateRecord& g = GameState;
    if (g.ScoreChanged != 0 && g.Score > BonusLifeScore && g.BonusLifeGiven == 0) {
        g.Lives++;
        g.BonusLifeGiven = 1;
        g.LivesChanged = 1;
    }
}
