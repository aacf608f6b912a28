#include "render/play_frame_drawing.h"

#include "game/ball.h"
#include "game/game_state.h"
#include "render/background.h"
#include "render/brick_field.h"
#include "render/exit_door.h"
#include "render/moving_objects.h"
#include "render/object_shadows.h"
#include "render/paddle_drawing.h"
#include "render/status_display.h"
#include "render/wall_pieces.h"

namespace {

// The paddle's recoil settles by one a frame; the paddle is drawn a quarter of it lower.
int SettlePaddleDip() {
    GameStateRecord& g = GameState;
    if (g.PaddleDip > 0) {
        g.PaddleDip--;
    }
    return g.PaddleY + g.PaddleDip / 4;
}

// The paddle (and the balls with it) is shown while the game is not over.
bool PaddleShown() {
    return GameState.GameOverTimer == 0 && GameState.Lives > 0;
}

// The balls and their shadows are shown with the paddle, and not while it explodes.
bool BallsShown() {
    return PaddleShown() && GameState.PaddleExplosion == 0;
}

void RunPowerBallTime() {
    GameStateRecord& g = GameState;
    if (g.PowerBallTimer > 0) {
        g.PowerBallTimer--;
    } else {
        g.PowerBall = 0;
    }
}

} // namespace

void DrawPlayFrameContents() {
    DrawBackground();
    DrawCapsuleShadow();
    int py = SettlePaddleDip();
    if (BallsShown()) {
        DrawBallAndPaddleShadows(py);
    }
    DrawHazardShadows();
    DrawDebrisShadows();
    DrawWallPiecesUnderObjects();
    DrawBrickField();
    FrameCounter++;
    SpeedUpBalls();
    DrawCapsule();
    DrawHazards();
    DrawShots();
    DrawHazardExplosions();
    DrawDebrisAndMarkers();
    if (BallsShown()) {
        DrawBalls();
    }
    DrawRightWallOverObjects();
    DrawExitDoor();
    if (PaddleShown()) {
        DrawPaddle(py);
    }
    RunPowerBallTime();
    DrawStatus();
}

void DrawPlayFrame() {
    DrawPlayFrameContents();
    EndPlayFrame();
}
