// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The drawing functions read the game's state and change none of it, with every counter
// the drawing sequence advances in motion: flashing bricks, hazard explosions, score
// markers, a closing door, a mounting gun, a changing width, an exploding paddle.
#include "game/game_state.h"
#include "game/state_checksum.h"
#include "levels/level_data.h"
#include "render/background.h"
#include "render/brick_field.h"
#include "render/exit_door.h"
#include "render/moving_objects.h"
#include "render/object_shadows.h"
#include "render/paddle_drawing.h"
#include "render/status_display.h"
#include "render/wall_pieces.h"
#include "store/settings.h"
#include "tests/support/busy_frame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Runs the pieces from back to front: the background, shadows, bricks and objects, then the door,
// the paddle and the status. A drawing function not called here is not covered by the test below,
// so a new one has to be added.
void DrawEveryPiece() {
    DrawBackground();
    DrawCapsuleShadow();
    DrawBallAndPaddleShadows(GameState.PaddleY);
    DrawHazardShadows();
    DrawDebrisShadows();
    DrawWallPiecesUnderObjects();
    DrawBrickField();
    DrawCapsule();
    DrawHazards();
    DrawShots();
    DrawHazardExplosions();
    DrawDebrisAndMarkers();
    DrawBalls();
    DrawRightWallOverObjects();
    DrawExitDoor(GameState.ExitDoor);
    DrawPaddle(GameState.PaddleY);
    DrawStatus();
}

TEST(RenderReadsOnly, NoDrawingChangesTheGameState) {
    // The settings are global and changed below, so a copy is kept to put back at the end.
    const SettingsRecord settings = GameSettings;
    for (bool hiRes : {false, true}) {
        PrepareScreenAndSheet(hiRes);
        ResetProgramState();
        ShowLevelField(FullestLevel);
        GameSettings.Scrolling = 0; // the background's own step is the scroll
        FillBusyFrameObjects();
        GameStateRecord& g = GameState;
        // A cell's index is its row times GridColumns plus its column: row 2, column 3 here and
        // row 4, column 5 below.
        BrickGrid[2 * GridColumns + 3] = 19;
        BrickGrid[4 * GridColumns + 5] = 41;
        g.HazardCount = 1;
        // These two slots lie beyond HazardCount, so explosions are in progress where no live
        // hazard is counted.
        g.Hazards[1].ExplodeTimer = 12;
        g.Hazards[2].ExplodeTimer = 1;
        for (int i = 0; i < 3; i++) {
            g.Debris[i].Kind = DebrisKind::ScoreMarker;
            g.Debris[i].Combo = 4;
            g.Debris[i].MarkerStep = 5 - 2 * i; // 5, 3, 1
        }
        g.Debris[3].Kind = DebrisKind::ScoreMarker; // expired
        g.ExitDoor = 105;
        g.PaddleX = 200;
        g.Gun = 2;
        g.PaddleTargetWidth = 64;
        g.PowerBall = 1;
        g.PowerBallTimer = 0;
        g.Score = 10500;
        g.BonusLifeGiven = 0;
        for (int explosion : {0, 7}) {
            SCOPED_TRACE(testing::Message() << (hiRes ? "640 x 480" : "320 x 240")
                                            << ", paddle explosion " << explosion);
            g.PaddleExplosion = explosion;
            // Taken after the explosion step is set and just before the drawing, so the only thing
            // between the two checksums is the drawing itself. It is taken anew for each step, at
            // both screen sizes.
            const uint64_t before = StateChecksum();
            DrawEveryPiece();
            EXPECT_EQ(StateChecksum(), before);
        }
    }
    // The state, grid and settings are globals shared with whatever test runs next in the process,
    // so they are put back by hand.
    ResetProgramState();
    std::fill(std::begin(BrickGrid), std::end(BrickGrid), 0);
    GameSettings = settings;
}

} // namespace
