#include "game/play_frame.h"

#include "game/ball.h"
#include "game/capsule.h"
#include "game/debris.h"
#include "game/demo.h"
#include "game/field_motion.h"
#include "game/frame_trace.h"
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
    SDL_Event event;
    if (!PlatformPollEvent(&event)) {
        return PlayContinue;
    }
    switch (event.type) {
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_SPACE) {
            GameState.LaunchTimer = 0;
        } else if (event.key.keysym.sym == SDLK_ESCAPE) {
            return PlayEscapeEndProgram;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            GameState.LaunchTimer = 0;
        }
        break;
    case SDL_QUIT:
        return PlayEndProgram;
    default:
        break;
    }
    return PlayContinue;
}

PlayAction BeginPlayFrame() {
    GameStateRecord& g = GameState;
    BeginFrameTrace();

    ReadMouse();
    TraceStep(StepReadMouse);

    if (!g.DemoMode && g.LevelIntroTimer == 0) {
        PreClampPaddle();
        TraceStep(StepPreClamp);
    }
    if (g.LevelIntroTimer > 0) {
        g.LevelIntroTimer--;
        TraceStep(StepIntroCountdown);
    }

    if (g.LaunchTimer > 0) {
        TraceStep(StepLaunchWait);
        g.LaunchTimer--;
        const PlayAction launch = TakeLaunchEvent();
        if (launch != PlayContinue) {
            return launch;
        }
        HoldWaitingBalls();
    }

    if (g.GameOverTimer > 0) {
        TraceStep(StepGameOverCountdown);
        g.GameOverTimer--;
        return PlayCountdown;
    }

    if (g.DemoMode) {
        TraceStep(StepDemo);
        return RunDemoStep() == DemoQuitRequest ? PlayEndProgram : PlayContinue;
    }

    SteerPlayerPaddle();
    TraceStep(StepPlayerPaddle);
    if (MouseButtons) {
        UseLeftButton();
        TraceStep(StepLeftButton);
    }
    if (!(PlatformGetAppState() & SDL_APPMOUSEFOCUS)) {
        return PlayFocusPause;
    }
    return PlayContinue;
}

PlayAction TakePlayerEvent() {
    if (GameState.DemoMode) {
        return PlayContinue;
    }
    TraceStep(StepPlayerEvent);
    SDL_Event event;
    if (!PlatformPollEvent(&event)) {
        return PlayContinue;
    }
    if (event.type == SDL_QUIT) {
        return PlayEndProgram;
    }
    if (event.type == SDL_KEYDOWN) {
        if (event.key.keysym.sym == SDLK_p) {
            return PlayPause;
        }
        if (event.key.keysym.sym == SDLK_ESCAPE) {
            GameState.QuitRequested = 1;
        }
    }
    return PlayContinue;
}

void RunPlayFrameSteps() {
    GameStateRecord& g = GameState;
    ClampPaddleToWall();
    TraceStep(StepWallClamp);

    if (LevelIndex == LastLevelIndex) {
        MoveBrickField();
        TraceStep(StepFieldMotion);
    }

    TraceStep(StepBalls);
    UpdateBalls();

    TraceStep(StepShots);
    UpdateShots();
    TraceStep(StepCapsule);
    UpdateCapsule();
    if (g.HazardCount > 0 && g.PaddleExplosion == 0) {
        TraceStep(StepPaddleHazards);
        CollidePaddleWithHazards();
    }
    if (g.DebrisCount > 0 && g.PaddleExplosion == 0) {
        TraceStep(StepCatchDebris);
        CatchDebris();
    }
    TraceStep(StepHazardGate);
    UpdateHazardGate();
    if (g.HazardCount > 0) {
        TraceStep(StepMoveHazards);
        MoveHazards();
    }
}

void EndPlayFrameLogic() {
    if (GameState.DebrisCount > 0) {
        TraceStep(StepMoveDebris);
        MoveDebris();
    }
}
