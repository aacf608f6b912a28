// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/play_frame.h"

#include "game/ball.h"
#include "game/capsule.h"
#include "game/debris.h"
#include "game/demo.h"
#include "game/field_motion.h"
#include "game/game_state.h"
#include "game/hazards.h"
#include "game/level_setup.h"
#include "game/paddle.h"
#include "game/shots.h"
#include "platform/input.h"
#include "platform/platform.h"

// The launch wait's one event: Space or a left click launches, Escape or a quit request
// ends the program; anything else is dropped. Returns what the shell must do.
static PlayAction TakeLaunchEvent() {
    InputEvent event;
    if (!PlatformPollEvent(&event)) {
        return PlayContinue;
    }
    switch (event.Type) {
    case InputKeyDown:
        if (event.Key == KeySpace) {
            // Ends the wait, yet BeginPlayFrame still calls HoldWaitingBalls in this frame, so the
            // ball starts from the paddle's current place.
            GameState.LaunchTimer = 0;
        } else if (event.Key == KeyEscape) {
            return PlayEscapeEndProgram;
        }
        break;
    case InputButtonDown:
        if (event.Button == LeftButton) {
            GameState.LaunchTimer = 0;
        }
        break;
    case InputQuit:
        return PlayEndProgram;
    default:
        break;
    }
    return PlayContinue;
}

PlayAction BeginPlayFrame() {
    GameStateRecord& g = GameState;

    // The mouse is read first because the pre-clamp, the steering and the button test below all
    // use its values.
    ReadMouse();
    PlatformFrameStep(StepReadMouse);

    // Tested before the banner timer counts down, so the frame that takes the timer from 1 to 0
    // still skips the pre-clamp.
    if (!g.DemoMode && g.LevelIntroTimer == 0) {
        PreClampPaddle();
        PlatformFrameStep(StepPreClamp);
    }
    if (g.LevelIntroTimer > 0) {
        g.LevelIntroTimer--;
        PlatformFrameStep(StepIntroCountdown);
    }

    if (g.LaunchTimer > 0) {
        PlatformFrameStep(StepLaunchWait);
        // Counted down before the event is taken: a launch then sets the timer to 0 as the last
        // write, and it cannot drop to -1.
        g.LaunchTimer--;
        const PlayAction launch = TakeLaunchEvent();
        if (launch != PlayContinue) {
            return launch;
        }
        HoldWaitingBalls();
    }

    if (g.GameOverTimer > 0) {
        PlatformFrameStep(StepGameOverCountdown);
        g.GameOverTimer--;
        // Returns ahead of the demo and the steering, so the paddle gets no new position from
        // them. The frame that brings the timer to 0 still reports PlayCountdown.
        return PlayCountdown;
    }

    if (g.DemoMode) {
        PlatformFrameStep(StepDemo);
        return RunDemoStep() == DemoQuitRequest ? PlayEndProgram : PlayContinue;
    }

    SteerPlayerPaddle();
    PlatformFrameStep(StepPlayerPaddle);
    // This is the button's state, not a click event, so holding it asks for a shot every frame;
    // FireShot does the spacing.
    if (MouseButtons) {
        UseLeftButton();
        PlatformFrameStep(StepLeftButton);
    }
    // Tested after steering, so this frame's paddle move is already made when the pause begins.
    if (!(PlatformGetAppState() & FocusMouse)) {
        return PlayFocusPause;
    }
    return PlayContinue;
}

PlayAction TakePlayerEvent() {
    // Returns before polling, which leaves the queue untouched; in a demo the quit request comes
    // from RunDemoStep.
    if (GameState.DemoMode) {
        return PlayContinue;
    }
    PlatformFrameStep(StepPlayerEvent);
    InputEvent event;
    if (!PlatformPollEvent(&event)) {
        return PlayContinue;
    }
    if (event.Type == InputQuit) {
        return PlayEndProgram;
    }
    if (event.Type == InputKeyDown) {
        if (event.Key == KeyP) {
            return PlayPause;
        }
        if (event.Key == KeyEscape) {
            // Only sets the flag: the result is still PlayContinue, so the current frame runs to
            // its end.
            GameState.QuitRequested = 1;
        }
    }
    return PlayContinue;
}

void RunPlayFrameSteps() {
    GameStateRecord& g = GameState;
    ClampPaddleToWall();
    PlatformFrameStep(StepWallClamp);

    if (LevelIndex == LastLevelIndex) {
        // The field moves before the shots are tested, because HitBrick subtracts the field
        // offsets to find a shot's cell.
        MoveBrickField();
        PlatformFrameStep(StepFieldMotion);
    }

    PlatformFrameStep(StepBalls);
    UpdateBalls();

    PlatformFrameStep(StepShots);
    UpdateShots();
    PlatformFrameStep(StepCapsule);
    UpdateCapsule();
    // The counts and PaddleExplosion are read afresh at each test, so a step sees what the steps
    // before it changed, such as hazards destroyed by shots.
    if (g.HazardCount > 0 && g.PaddleExplosion == 0) {
        PlatformFrameStep(StepPaddleHazards);
        CollidePaddleWithHazards();
    }
    if (g.DebrisCount > 0 && g.PaddleExplosion == 0) {
        PlatformFrameStep(StepCatchDebris);
        CatchDebris();
    }
    PlatformFrameStep(StepHazardGate);
    UpdateHazardGate();
    if (g.HazardCount > 0) {
        PlatformFrameStep(StepMoveHazards);
        MoveHazards();
    }
}

void EndPlayFrameLogic() {
    // Unlike the catch, this has no PaddleExplosion test: debris keeps falling while the paddle
    // explodes.
    if (GameState.DebrisCount > 0) {
        PlatformFrameStep(StepMoveDebris);
        MoveDebris();
    }
}
