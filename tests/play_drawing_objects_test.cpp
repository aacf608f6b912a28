// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The moving objects of the play frame: ball frames and the power look, what the
// game-over countdown hides, hazards and their shadows, hazard explosions under the
// walls, score markers, debris shadows cut from the background, the capsule's rolling
// label, the counters advanced on the way, and objects far off the screen.
#include "game/debris.h"
#include "game/game_state.h"
#include "game/scroll.h"
#include "levels/brick_codes.h"
#include "levels/level_data.h"
#include "platform/pacer.h"
#include "shell/play_loop.h"
#include "store/settings.h"
#include "tests/play_drawing_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace playdraw; // the canvas, the shared indices and the painting helpers

constexpr int BallFirst = 10; // ball frame f has index 10 + f
constexpr int BallShadowIndex = 19;
constexpr int PaddleIndex = 20;
constexpr int PaddleShadowIndex = 21;

class ObjectDrawing : public DrawingTest {};
INSTANTIATE_TEST_SUITE_P(PlayDrawing, ObjectDrawing, ::testing::Bool(), ResolutionName);

// A new score marker of the given combo, rising.
DebrisPiece Marker(int x, float y, int combo) {
    DebrisPiece piece = BrickDebris(x, y, -1.0f, 1);
    piece.Kind = DebrisKind::ScoreMarker;
    piece.Combo = combo;
    piece.MarkerStep = MarkerSteps;
    return piece;
}

void PaintBallFrames() {
    for (int f = 0; f < 8; f++) {
        Paint({16, 16 + 8 * f, 8, 8}, static_cast<Uint8>(BallFirst + f));
    }
    Paint({72, 80, 8, 8}, BallShadowIndex);
}

void PlaceBall(int i, float x, float y) {
    GameState.Balls[i] = Ball{x, y, 0.0f, -1.0f, 0, 0};
    GameState.BallCount = i + 1;
}

struct BallCase {
    const char* Name;
    int AnimBall, PowerBall, PowerTimer, Held, IntroTimer, LaunchTimer;
    int FrameBefore; // FrameCounter before the frame; the balls see it one higher
    int Frame;
};

// Frame f: the spin (FrameCounter mod 4) only with the option on and while the ball
// moves; + 4 with the power ball, except on the even sixth-frames of its last 100.
TEST_P(ObjectDrawing, BallFrameFollowsOptionHoldPowerAndBlink) {
    PaintBallFrames();
    const BallCase cases[] = {
        {"option off", 0, 0, 0, 0, 0, 0, 0, 0},
        {"option off later", 0, 0, 0, 0, 0, 0, 6, 0},
        {"option off, power", 0, 1, 500, 0, 0, 0, 2, 4},
        {"spinning", 1, 0, 0, 0, 0, 0, 4, 1},
        {"spinning later", 1, 0, 0, 0, 0, 0, 6, 3},
        {"spinning, power", 1, 1, 500, 0, 0, 0, 5, 6},
        {"held", 1, 0, 0, 1, 0, 0, 6, 0},
        {"level banner", 1, 0, 0, 0, 40, 0, 6, 0},
        {"launch wait, power", 1, 1, 500, 0, 0, 10, 6, 4},
        {"last 100, odd sixth", 0, 1, 99, 0, 0, 0, 5, 4},
        {"last 100, even sixth", 0, 1, 99, 0, 0, 0, 11, 0},
        {"timer 100, even sixth", 0, 1, 100, 0, 0, 0, 11, 4},
        {"timer 1, spinning", 1, 1, 1, 0, 0, 0, 0, 1},
    };
    for (const BallCase& c : cases) {
        SCOPED_TRACE(c.Name);
        canvas.Clear();
        GameSettings.AnimBall = c.AnimBall;
        GameState.PowerBall = c.PowerBall;
        GameState.PowerBallTimer = c.PowerTimer;
        GameState.LevelIntroTimer = c.IntroTimer;
        GameState.LaunchTimer = c.LaunchTimer;
        FrameCounter = c.FrameBefore;
        PlaceBall(0, 100.6f, 150.2f);
        GameState.Balls[0].Held = c.Held;
        PlaceBall(1, 60.0f, 120.0f);
        DrawPlayFrame();
        EXPECT_EQ(canvas.At(100, 150), BallFirst + c.Frame);
        EXPECT_EQ(canvas.At(107, 157), BallFirst + c.Frame);
        EXPECT_EQ(canvas.At(115, 161), BallShadowIndex);
        if (c.Held == 0) {
            EXPECT_EQ(canvas.At(60, 120), BallFirst + c.Frame) << "every ball alike";
        }
    }
}

// In the last 100 frames of the power ball, the look alternates every 6 frames; when the
// timer is found at 0 the power ball ends after that frame's drawing.
TEST_P(ObjectDrawing, PowerLookBlinksThenEnds) {
    PaintBallFrames();
    GameSettings.AnimBall = 0;
    GameState.PowerBall = 1;
    GameState.PowerBallTimer = 30;
    PlaceBall(0, 100.0f, 150.0f);
    std::string looks;
    for (int frame = 1; frame <= 32; frame++) {
        DrawPlayFrame();
        int shown = canvas.At(100, 150);
        looks += shown == BallFirst + 4 ? 'P' : shown == BallFirst ? 'n' : '?';
    }
    EXPECT_EQ(looks, "nnnnnPPPPPPnnnnnnPPPPPPnnnnnnPPn");
    EXPECT_EQ(GameState.PowerBallTimer, 0);
    EXPECT_EQ(GameState.PowerBall, 0);
}

struct VisibilityCase {
    const char* Name;
    int GameOverTimer, Lives, PaddleExplosion;
    bool PaddleAndBalls;
};

// During the game-over countdown (and the paddle's explosion) neither the paddle nor the
// balls nor their shadows are drawn; hazards, shots, debris, the capsule and the door are.
TEST_P(ObjectDrawing, GameOverHidesOnlyPaddleAndBalls) {
    PaintBallFrames();
    Paint({24, 16, 48, 16}, PaddleIndex);
    Paint({24, 32, 48, 16}, PaddleShadowIndex);
    Paint({24, 152, 112, 16}, 70); // hazard frames of look 0
    Paint({136, 152, 16, 16}, 71);
    Paint({88, 96, 8, 16}, 72);    // shot
    Paint({24, 80, 16, 8}, 73);    // brick code 3
    Paint({40, 128, 16, 8}, 74);   // capsule body, kind 2
    Paint({72, 72, 16, 8}, 75);    // capsule shadow
    Paint({176, 216, 64, 16}, 76); // door windows
    const VisibilityCase cases[] = {
        {"in play", 0, 5, 0, true},
        {"game over", 40, 0, 0, false},
        {"last frame of game over", 1, 0, 0, false},
        {"paddle exploding", 0, 3, 5, false},
    };
    for (const VisibilityCase& c : cases) {
        SCOPED_TRACE(c.Name);
        canvas.Clear();
        GameState.GameOverTimer = c.GameOverTimer;
        GameState.Lives = c.Lives;
        GameState.PaddleExplosion = c.PaddleExplosion;
        PlaceBall(0, 60.0f, 100.0f);
        GameState.HazardCount = 1;
        GameState.Hazards[0] = Hazard{150, 60, 0, 1, 0, 0};
        GameState.ShotCount = 1;
        GameState.Shots[0] = Shot{40, 150};
        GameState.DebrisCount = 1;
        GameState.Debris[0] = BrickDebris(170, 120.0f, 0.5f, 3);
        GameState.CapsuleKind = 2;
        GameState.CapsuleX = 80;
        GameState.CapsuleY = 180.0f;
        GameState.ExitDoor = 20;
        DrawPlayFrame();
        int ball = c.PaddleAndBalls ? BallFirst : Empty;
        EXPECT_EQ(canvas.At(60, 100), ball);
        EXPECT_EQ(canvas.At(70, 110), c.PaddleAndBalls ? BallShadowIndex : Empty);
        if (c.PaddleExplosion == 0) {
            EXPECT_EQ(canvas.At(112, 216), c.PaddleAndBalls ? PaddleIndex : Empty);
        }
        EXPECT_EQ(canvas.At(150, 230), c.PaddleAndBalls ? PaddleShadowIndex : Empty);
        EXPECT_EQ(canvas.At(150, 60), 70);
        EXPECT_EQ(canvas.At(170, 78), 71);
        EXPECT_EQ(canvas.At(40, 150), 72);
        EXPECT_EQ(canvas.At(170, 120), 73);
        EXPECT_EQ(canvas.At(80, 180), 74);
        EXPECT_EQ(canvas.At(100, 190), 75);
        EXPECT_EQ(canvas.At(224, 216), 76);
    }
}

// All hazards share one animation frame, (FrameCounter div 2) mod 7, and the level's
// look; a hazard casts its shadow only once it is below y 12.
TEST_P(ObjectDrawing, HazardsMoveTheirFramesInStep) {
    for (int f = 0; f < 7; f++) {
        Paint({24 + 16 * f, 152, 16, 16}, 99); // look 0: wrong for this level
        Paint({24 + 16 * f, 168, 16, 16}, static_cast<Uint8>(80 + f));
    }
    Paint({136, 152, 16, 16}, 98);
    Paint({136, 168, 16, 16}, 90);
    LevelIndex = 4; // look 1
    GameState.HazardCount = 2;
    GameState.Hazards[0] = Hazard{50, 12, 0, 1, 0, 0};
    GameState.Hazards[1] = Hazard{150, 13, 0, 1, 0, 0};
    FrameCounter = 9;
    const int frames[] = {5, 5, 6, 6, 0, 0, 1};
    for (int frame : frames) {
        canvas.Clear();
        DrawPlayFrame();
        SCOPED_TRACE(testing::Message() << "FrameCounter " << FrameCounter);
        EXPECT_EQ(canvas.At(50, 12), 80 + frame);
        EXPECT_EQ(canvas.At(150, 13), 80 + frame);
        EXPECT_EQ(canvas.At(70, 30), Empty) << "no shadow at y 12";
        EXPECT_EQ(canvas.At(170, 30), 90);
    }
}

// An explosion started at 24 shows the six pictures of rows 0 and 1 for 4 frames each
// and is then gone; only the slots beyond the live hazards explode.
TEST_P(ObjectDrawing, HazardExplosionRunsTwentyFourFrames) {
    PaintExplosionPictures();
    GameState.HazardCount = 1;
    GameState.Hazards[0] = Hazard{60, 40, 0, 1, 0, 24};
    GameState.Hazards[1] = Hazard{100, 80, 0, 1, 0, 24};
    for (int frame = 1; frame <= 25; frame++) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        canvas.Clear();
        DrawPlayFrame();
        int expected = frame <= 24 ? ExplosionFirst + (frame - 1) / 4 : Empty;
        EXPECT_EQ(canvas.At(100, 80), expected);
        EXPECT_EQ(canvas.At(131, 103), expected);
        EXPECT_EQ(GameState.Hazards[1].ExplodeTimer, frame <= 24 ? 24 - frame : 0);
    }
    EXPECT_EQ(GameState.Hazards[0].ExplodeTimer, 24) << "a live hazard's slot";
}

struct CoverCase {
    int X;
    int PixelX, Shown;
};

// An explosion at X 201 or more is covered by the right wall at its height, one at 15 or
// less by the left wall; in between the walls are not drawn over it.
TEST_P(ObjectDrawing, HazardExplosionUnderTheWalls) {
    PaintExplosionPictures();
    Paint({0, 0, 16, 240}, LeftWallIndex);
    Paint({224, 0, 96, 240}, RightWallIndex);
    const CoverCase cases[] = {
        {201, 232, RightWallIndex}, {210, 235, RightWallIndex}, {200, 232, Empty},
        {200, 223, ExplosionFirst}, {15, 15, LeftWallIndex},    {4, 8, LeftWallIndex},
        {16, 16, ExplosionFirst},   {100, 131, ExplosionFirst},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "explosion at " << c.X);
        canvas.Clear();
        GameState.HazardCount = 0;
        GameState.Hazards[0] = Hazard{c.X, 100, 0, 1, 0, 24};
        DrawPlayFrame();
        EXPECT_EQ(canvas.At(c.PixelX, 102), c.Shown);
        EXPECT_EQ(canvas.At(c.PixelX, 123), c.Shown);
    }
}

// A piece caught with combo 3 shows the glyph pair of rows 2 and 9, runs
// through the columns 4 to 0 and then vanishes.
TEST_P(ObjectDrawing, ScoreMarkerOfComboThree) {
    for (int a = 0; a < 5; a++) {
        for (int d = 0; d < 10; d++) {
            Paint({112 + 4 * a, 48 + 6 * d, 4, 6}, static_cast<Uint8>(100 + 10 * a + d));
        }
    }
    GameState.DebrisCount = 1;
    GameState.Debris[0] = Marker(100, 150.0f, 3);
    const int columns[] = {4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0};
    for (int frame = 0; frame < 18; frame++) {
        SCOPED_TRACE(testing::Message() << "frame " << frame + 1);
        canvas.Clear();
        DrawPlayFrame();
        EXPECT_EQ(canvas.At(100, 150), 100 + 10 * columns[frame] + 2);
        EXPECT_EQ(canvas.At(104, 150), 100 + 10 * columns[frame] + 9);
    }
    EXPECT_EQ(GameState.Debris[0].MarkerStep, 0);
    canvas.Clear();
    DrawPlayFrame();
    EXPECT_EQ(canvas.At(100, 150), Empty);
    EXPECT_EQ(canvas.At(104, 150), Empty);
}

struct DebrisShadowCase {
    int X;
    float Y;
};

// A falling piece's shadow is the shaded tile at the place the tiling shows there, from
// the background block's formula of each resolution; int(Y - 16) truncates toward zero.
// Score markers cast none.
TEST_P(ObjectDrawing, DebrisShadowIsCutFromTheShadedTile) {
    LevelIndex = 5;
    GameSettings.Scrolling = 0;
    ScrollX = 37;
    ScrollY = 53;
    const DebrisShadowCase pieces[] = {{60, 100.7f}, {150, 10.5f}, {30, 199.0f}};
    int s = canvas.Scale();
    for (bool byX : {true, false}) {
        SCOPED_TRACE(byX ? "tile x" : "tile y");
        FillBackgroundTiles(1, byX);
        canvas.Clear();
        GameState.DebrisCount = 4;
        for (int i = 0; i < 3; i++) {
            GameState.Debris[i] = BrickDebris(pieces[i].X, pieces[i].Y, 0.5f, 1 + i);
        }
        GameState.Debris[3] = Marker(100, 60.0f, 2);
        DrawPlayFrame();
        for (const DebrisShadowCase& p : pieces) {
            SCOPED_TRACE(testing::Message() << "piece at " << p.X << ", " << p.Y);
            int screenX = s * (p.X + 8);
            int screenY = s * static_cast<int>(p.Y + 4.0);
            int tileY = static_cast<int>(p.Y - 16.0);
            int sheetX = s == 1 ? (ScrollX - 8 + p.X) % 100 : (2 * (p.X - 8) + ScrollX) % 100;
            int sheetY = s == 1 ? (tileY + ScrollY + 4) % 100 : (2 * (tileY + 4) + ScrollY) % 100;
            for (int j = 0; j < 8 * s; j++) {
                for (int i = 0; i < 16 * s; i++) {
                    int expected = byX ? (sheetX + i) % 100 : (sheetY + j) % 100;
                    ASSERT_EQ(canvas.AtScreen(screenX + i, screenY + j), expected)
                        << "shadow pixel " << i << ", " << j;
                }
            }
        }
        // The marker's place shows the plain tile (coordinates + 100), no shadow.
        EXPECT_GE(canvas.At(110, 66), 100);
    }
}

// The capsule's label rolls down one sheet row every 2 frames through 8 positions, over
// the body, with the shadow 8 right and 4 down.
TEST_P(ObjectDrawing, CapsuleLabelRolls) {
    Paint({56, 128, 16, 8}, 110);     // body of kind 3
    PaintRows({56, 136, 8, 15}, 120); // left half of the label rows
    Paint({72, 72, 16, 8}, 111);
    GameState.CapsuleKind = 3;
    GameState.CapsuleX = 100;
    GameState.CapsuleY = 120.9f;
    const int rolls[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 0, 0, 1};
    for (int roll : rolls) {
        canvas.Clear();
        DrawPlayFrame();
        SCOPED_TRACE(testing::Message() << "FrameCounter " << FrameCounter);
        EXPECT_EQ(canvas.At(100, 120), 120 + roll);
        EXPECT_EQ(canvas.At(107, 127), 120 + roll + 7);
        EXPECT_EQ(canvas.At(108, 120), 110);
        EXPECT_EQ(canvas.At(123, 131), 111);
        EXPECT_EQ(canvas.At(123, 132), Empty);
    }
}

// The brick field is drawn before FrameCounter moves on, the objects after it: a bomb
// brick and a bomb piece show neighbouring animation frames in the same frame.
TEST_P(ObjectDrawing, FrameCounterAdvancesBetweenBricksAndObjects) {
    for (int k = 0; k < 4; k++) {
        Paint({56, 96 + 8 * k, 16, 8}, static_cast<Uint8>(130 + k));
    }
    BrickGrid[0] = 9;
    GameState.DebrisCount = 1;
    GameState.Debris[0] = BrickDebris(100, 100.0f, 0.5f, BombBrick);
    FrameCounter = 2;
    DrawPlayFrame();
    EXPECT_EQ(FrameCounter, 3);
    EXPECT_EQ(canvas.At(16, 16), 130);
    EXPECT_EQ(canvas.At(100, 100), 131);
}

// The right wall's inner strip is drawn over whatever reaches into it.
TEST_P(ObjectDrawing, RightWallCoversObjects) {
    PaintBallFrames();
    Paint({88, 96, 8, 16}, 72);
    Paint({224, 0, 8, 240}, RightWallIndex);
    PlaceBall(0, 220.0f, 100.0f);
    GameState.ShotCount = 1;
    GameState.Shots[0] = Shot{219, 150};
    DrawPlayFrame();
    EXPECT_EQ(canvas.At(223, 100), BallFirst);
    EXPECT_EQ(canvas.At(224, 100), RightWallIndex);
    EXPECT_EQ(canvas.At(223, 150), 72);
    EXPECT_EQ(canvas.At(224, 150), RightWallIndex);
}

// Coordinates a 16-bit blit rectangle cannot hold (or that are no number at all) are not
// drawn: no wrap back onto the screen, no undefined conversion. The markers still count.
TEST_P(ObjectDrawing, FarAwayObjectsAreNotDrawn) {
    PaintBallFrames();
    Paint({40, 128, 16, 8}, 74);
    Paint({72, 72, 16, 8}, 75);
    Paint({24, 80, 16, 8}, 73);
    const float far[] = {65536.0f + 100.0f,
                         -65536.0f + 100.0f,
                         1e30f,
                         -1e30f,
                         std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN(),
                         16001.0f};
    for (float v : far) {
        SCOPED_TRACE(testing::Message() << "coordinate " << v);
        canvas.Clear();
        GameState.BallCount = 2;
        GameState.Balls[0] = Ball{v, 100.0f, 0.0f, 0.0f, 0, 0};
        GameState.Balls[1] = Ball{100.0f, v, 0.0f, 0.0f, 0, 0};
        GameState.CapsuleKind = 2;
        GameState.CapsuleX = 100;
        GameState.CapsuleY = v;
        GameState.DebrisCount = 2;
        GameState.Debris[0] = BrickDebris(100, v, 0.5f, 3);
        GameState.Debris[1] = Marker(100, v, 3);
        FrameCounter = 0;
        DrawPlayFrame();
        EXPECT_EQ(GameState.Debris[1].MarkerStep, MarkerSteps - 1);
        int w = 320 * canvas.Scale(), h = 240 * canvas.Scale();
        int found = 0;
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                found += canvas.AtScreen(x, y) != Empty;
            }
        }
        EXPECT_EQ(found, 0);
    }
}

} // namespace
