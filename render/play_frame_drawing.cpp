// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "render/play_frame_drawing.h"

#include "game/ball.h"
#include "game/bricks.h"
#include "game/capsule.h"
#include "game/debris.h"
#include "game/exit_door.h"
#include "game/game_state.h"
#include "game/hazards.h"
#include "game/lives.h"
#include "game/paddle.h"
#include "render/background.h"
#include "render/brick_field.h"
#include "render/exit_door.h"
#include "render/moving_objects.h"
#include "render/object_shadows.h"
#include "render/paddle_drawing.h"
#include "render/status_display.h"
#include "render/wall_pieces.h"

namespace {

// The paddle is drawn a quarter of its recoil lower.
int PaddleDrawnY() {
    return GameState.PaddleY + GameState.PaddleDip / 4;
}

// The balls and their shadows are shown with the paddle, and not while it explodes.
bool BallsShown() {
    return PaddleInPlay() && GameState.PaddleExplosion == 0;
}

} // namespace

// The drawing reads the game's state only; the game's counters that advance at fixed
// places of the sequence are its own steps, called at those places.
void DrawPlayFrameContents() {
    DrawBackground();
    DrawCapsuleShadow();
    SettlePaddleDip();
    int py = PaddleDrawnY();
    if (BallsShown()) {
        DrawBallAndPaddleShadows(py);
    }
    DrawHazardShadows();
    DrawDebrisShadows();
    DrawWallPiecesUnderObjects();
    DrawBrickField();
    AdvanceBrickCountdowns();
    AdvanceFrameCounter();
    SpeedUpBalls();
    DrawCapsule();
    DrawHazards();
    DrawShots();
    DrawHazardExplosions();
    AdvanceHazardExplosions();
    DrawDebrisAndMarkers();
    AdvanceScoreMarkers();
    if (BallsShown()) {
        DrawBalls();
    }
    DrawRightWallOverObjects();
    DrawExitDoor(AdvanceExitDoor());
    LimitExplodingPaddle();
    if (PaddleInPlay()) {
        DrawPaddle(py);
    }
    AdvancePaddleCounters();
    RunPowerBallTime();
    AwardExtraLife();
    DrawStatus();
    ClearFigureChanges();
}

void DrawPlayFrame() {
    DrawPlayFrameContents();
    EndPlayFrame();
}
