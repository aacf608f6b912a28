// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/demo.h"

#include "game/game_state.h"
#include "game/paddle.h"
#include "game/shots.h"
#include "platform/platform.h"

// A ball's position as a whole pixel, truncated. A ball nudged or rebounded far out of the
// field can hold any float, which an int cannot take: such a ball is not aimed at.
static bool WholePixel(float value, int32_t& out) {
    constexpr float Limit = 1073741824.0f; // 2^30: leaves room for the aim's sum
    // Guard: converting a float beyond an int's range (or NaN) to int is undefined.
    if (!(value > -Limit && value < Limit)) {
        return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

// The paddle moves halfway to the lowest ball's x (plus the aim offset), or to a
// capsule that has fallen well below every ball.
static void SteerDemoPaddle() {
    GameStateRecord& g = GameState;
    int32_t target = 0;
    int32_t lowest = 0;
    for (int i = 0; i < g.BallCount; i++) {
        int32_t x = 0;
        int32_t y = 0;
        if (!WholePixel(g.Balls[i].X, x) || !WholePixel(g.Balls[i].Y, y)) {
            continue;
        }
        if (y > lowest) {
            lowest = y;
            target = (x + g.DemoAimOffset + g.PaddleX) / 2;
        }
    }
    if (g.CapsuleKind != 0 && g.CapsuleY > static_cast<float>(lowest + 16) && g.CapsuleY > 180.0f) {
        target = (g.CapsuleX + g.PaddleX) / 2;
    }
    const int w = g.PaddleWidth;
    g.PaddleX = target;
    if (g.PaddleX >= 240 - w) {
        g.PaddleX = 240 - w;
    }
    if (g.PaddleX < PaddleLeftLimit) {
        g.PaddleX = PaddleLeftLimit;
    }
}

// Any key or mouse button ends the demo after this frame.
static DemoOutcome TakeDemoEvent() {
    InputEvent event;
    if (!PlatformPollEvent(&event)) {
        return DemoGoesOn;
    }
    if (event.Type == InputQuit) {
        return DemoQuitRequest;
    }
    if (event.Type == InputKeyDown || event.Type == InputButtonDown) {
        FrameCounter = DemoLastFrame + 1;
    }
    return DemoGoesOn;
}

DemoOutcome RunDemoStep() {
    GameStateRecord& g = GameState;
    if (FrameCounter > DemoLastFrame) {
        g.GameOverTimer = 0;
        g.Lives = 0;
    }
    SteerDemoPaddle();
    if (g.StickyPaddle && FrameCounter % 20 == 0) {
        ReleaseHeldBalls();
    } else if (g.Gun != 0 && g.PaddleExplosion == 0) {
        if (FrameCounter % 10 == 0) {
            FireShot(2 * (FrameCounter % 3));
        }
    } else {
        return TakeDemoEvent();
    }
    return DemoGoesOn;
}
