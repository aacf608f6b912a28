// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/level_setup.h"

#include "game/level_layout.h"
#include "game/scroll.h"
#include "levels/level_data.h"
#include "platform/input.h"
#include "platform/platform.h"

// Turns a chosen level into a playable state: input steps LevelIndex, the level's bricks and
// scroll steps are loaded, and the play state is reset. LevelIndex is shared by all of these and
// picks the table row, ball speed, launch direction and hazard delay, so it must be settled before
// loading and resetting. PlaceWaitingBall and GiveLaunchVelocity also serve LoseLife, which puts a
// fresh ball on the paddle in mid-level.
LevelChoiceEvent TakeLevelChoiceEvent() {
    InputEvent event;
    if (!PlatformPollEvent(&event)) {
        return LevelChoiceNone;
    }
    if (event.Type == InputQuit) {
        return LevelChoiceQuit;
    }
    if (event.Type == InputKeyDown) {
        switch (event.Key) {
        case KeyLeft:
            if (LevelIndex > FirstLevelIndex) {
                LevelIndex--;
            }
            break;
        case KeyRight:
            if (LevelIndex < LastLevelIndex) {
                LevelIndex++;
            }
            break;
        case KeyEscape:
            GameState.WarpCheat = 0;
            break;
        default:
            break;
        }
    }
    return LevelChoiceNone;
}

void LoadLevelForPlay() {
    LoadLevelBricks(LevelIndex);
    ScrollStepX = LevelTable[LevelIndex].ScrollDX;
    ScrollStepY = LevelTable[LevelIndex].ScrollDY;
}

// Reads BallSpeed, so callers must set that first. A negative VY is upward.
void GiveLaunchVelocity(Ball& ball) {
    const float s = GameState.BallSpeed;
    if (LevelIndex == 15) {
        ball.VX = 0.15f;
        ball.VY = -s * 0.9f;
    } else if (LevelIndex == LastLevelIndex) {
        ball.VX = s * 0.5f;
        ball.VY = s * -0.7f;
    } else {
        ball.VX = 0.0f;
        ball.VY = -s;
    }
}

void PlaceWaitingBall(Ball& ball) {
    // 124 is PaddleStartX 112 plus the hold offset 12. After a lost life the paddle may stand
    // elsewhere; HoldWaitingBalls then puts the ball at PaddleX + 12.
    ball.X = 124.0f;
    ball.Y = 210.0f;
    ball.HoldOffset = 12;
    // LaunchTimer, not Held, keeps this ball on the paddle, so ReleaseHeldBalls skips it and its
    // launch velocity survives.
    ball.Held = 0;
}

void ResetLevelPlayState() {
    GameStateRecord& g = GameState;
    DrainEvents();

    g.PaddleX = PaddleStartX;
    g.PaddleY = PaddleHeightY;
    g.BallCount = 1;
    // Level index 10 with LapCount 1 gives 0.5 + 1.5 + 1.2 = 3.2.
    g.BallSpeed = static_cast<float>(LevelIndex * 0.05 + 1.5 + g.LapCount * 1.2);
    PlaceWaitingBall(g.Balls[0]);
    GiveLaunchVelocity(g.Balls[0]);

    g.PowerBall = 0;
    g.PowerBallTimer = 0;
    g.PaddleTargetWidth = g.PaddleWidth = NormalPaddleWidth;
    g.StickyPaddle = 0;
    g.PaddleExplosion = 0;
    g.ExitDoor = 0;
    g.Gun = 0;
    g.CapsuleKind = 0;

    g.HazardCount = 0;
    // Later levels wait less: 705 at level index 0, 105 at 24.
    g.HazardTimer = (25 - LevelIndex) * 25 + 80;
    g.GateFrame = 0;
    g.ScoreChanged = 0;
    for (Hazard& hazard : g.Hazards) {
        hazard = {.X = 112, .Y = 0, .DX = 0, .DY = 1, .Step = 0, .ExplodeTimer = 0};
    }

    g.ShotCount = 0;
    FieldOffsetX = FieldOffsetY = 0;
    FieldStepX = FieldStepY = 1;
    g.DebrisCount = 0;
    g.CatchCombo = 0;
    g.PaddleDip = 0;

    g.LevelIntroTimer = LevelIntroFrames;
    g.LaunchTimer = LaunchWaitFrames;
    g.DemoAimOffset = 0;

    // The demo plays without the pointer: it leaves a pointer elsewhere on the desktop
    // alone and warps it only while it is over the window.
    // Guard: an idle demo would otherwise pull the desktop's pointer into the window.
    if (!g.DemoMode || (PlatformGetAppState() & FocusMouse)) {
        PlatformWarpMouse(static_cast<uint16_t>(g.PaddleX), PointerStartY);
    }
}
