// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The paddle as the play frame draws it: the cut of its two halves and its shadow, the
// recoil, the width change, the gun's mounting, the explosion with its wall covers, and
// the exit door that opens, closes, pushes the paddle out and hides it while inside.
#include "game/game_state.h"
#include "shell/play_loop.h"
#include "tests/play_drawing_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace playdraw; // the canvas, the shared indices and the painting helpers

constexpr int PaddleFirst = 100; // index of the paddle strip's column x is 100 + (x - 24)
constexpr int PaddleShadowIndex = 20;
constexpr int GunFirst = 30;

class PaddleDrawing : public DrawingTest {};
INSTANTIATE_TEST_SUITE_P(PlayDrawing, PaddleDrawing, ::testing::Bool(), ResolutionName);

struct CutCase {
    int Width, X;
};

// A paddle of width w shows the strip's left w/2 columns and then its right w/2 columns;
// its shadow, 8 right and 4 down, is cut the same way.
TEST_P(PaddleDrawing, HalvesAreTheStripsOuterColumns) {
    PaintColumns({24, 16, 48, 16}, PaddleFirst);
    Paint({24, 32, 48, 16}, PaddleShadowIndex);
    for (CutCase c : {CutCase{80, 60}, CutCase{16, 100}, CutCase{48, 130}}) {
        SCOPED_TRACE(testing::Message() << "width " << c.Width);
        canvas.Clear();
        GameState.PaddleWidth = GameState.PaddleTargetWidth = c.Width;
        GameState.PaddleX = c.X;
        DrawPlayFrame();
        int h = c.Width / 2;
        for (int i = 0; i < c.Width; i++) {
            int column = i < h ? 24 + i : 72 - h + (i - h);
            EXPECT_EQ(canvas.At(c.X + i, 216), PaddleFirst + column - 24) << "paddle pixel " << i;
            EXPECT_EQ(canvas.At(c.X + i, 231), PaddleFirst + column - 24) << "paddle pixel " << i;
        }
        EXPECT_EQ(canvas.At(c.X + c.Width, 216), Empty);
        EXPECT_EQ(canvas.At(c.X + c.Width + 7, 235), PaddleShadowIndex);
        EXPECT_EQ(canvas.At(c.X + c.Width + 8, 235), Empty);
        EXPECT_EQ(GameState.PaddleWidth, c.Width);
    }
}

struct StepCase {
    int Dip, Width, Target;
    int DipAfter, Top, WidthAfter;
};

// The recoil settles by one before the paddle is drawn a quarter of it lower; the width
// moves 2 toward its target after the drawing.
TEST_P(PaddleDrawing, RecoilAndWidthStepOncePerFrame) {
    PaintColumns({24, 16, 48, 16}, PaddleFirst);
    const StepCase cases[] = {
        {9, 32, 32, 8, 218, 32},   {4, 32, 32, 3, 216, 32}, {0, 32, 32, 0, 216, 32},
        {25, 32, 48, 24, 222, 34}, {0, 32, 16, 0, 216, 30}, {0, 78, 80, 0, 216, 80},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "dip " << c.Dip << ", width " << c.Width << " to " << c.Target);
        canvas.Clear();
        GameState.PaddleDip = c.Dip;
        GameState.PaddleWidth = c.Width;
        GameState.PaddleTargetWidth = c.Target;
        DrawPlayFrame();
        EXPECT_EQ(GameState.PaddleDip, c.DipAfter);
        EXPECT_EQ(canvas.At(112, c.Top - 1), Empty);
        EXPECT_EQ(canvas.At(112, c.Top), PaddleFirst);
        EXPECT_EQ(GameState.PaddleWidth, c.WidthAfter);
    }
}

// Just mounted, the gun shows frames 0, 0, 1, 1, 1, 2 and then 3 for good, centred on
// the paddle.
TEST_P(PaddleDrawing, GunMountsThroughItsFrames) {
    for (int g = 0; g < 4; g++) {
        Paint({88, 64 + 8 * g, 8, 8}, static_cast<Uint8>(GunFirst + g));
    }
    GameState.Gun = 1;
    GameState.PaddleWidth = GameState.PaddleTargetWidth = 40;
    const int frames[] = {0, 0, 1, 1, 1, 2, 3, 3, 3};
    const int gunAfter[] = {2, 3, 4, 5, 6, 9, 9, 9, 9};
    for (int i = 0; i < 9; i++) {
        canvas.Clear();
        DrawPlayFrame();
        EXPECT_EQ(canvas.At(112 + 20 - 4, 216), GunFirst + frames[i]) << "frame " << i;
        EXPECT_EQ(canvas.At(112 + 20 - 5, 216), Empty);
        EXPECT_EQ(GameState.Gun, gunAfter[i]) << "frame " << i;
    }
}

struct ExplosionCase {
    int X, Step;
    int XAfter, Picture;
    int WallX, Wall; // a wall pixel the explosion would cover, and what it shows
};

// The exploding paddle is kept left of the right wall, shows three explosions of its
// step (the last at the paddle itself), counts on, and the walls are drawn back over
// explosions that reach into them.
TEST_P(PaddleDrawing, ExplosionStepsOnUnderTheWalls) {
    PaintColumns({24, 16, 48, 16}, PaddleFirst);
    PaintExplosionPictures();
    Paint({0, 160, 16, 80}, LeftWallIndex);
    Paint({224, 160, 96, 80}, RightWallIndex);
    const ExplosionCase cases[] = {
        {20, 1, 20, 0, 10, LeftWallIndex},     {100, 2, 100, 1, 10, Empty},
        {200, 7, 192, 3, 230, RightWallIndex}, {150, 23, 150, 11, 230, RightWallIndex},
        {27, 12, 27, 6, 15, LeftWallIndex},
    };
    for (const ExplosionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "paddle at " << c.X << ", step " << c.Step);
        canvas.Clear();
        GameState.PaddleX = c.X;
        GameState.PaddleExplosion = c.Step;
        DrawPlayFrame();
        EXPECT_EQ(GameState.PaddleX, c.XAfter);
        EXPECT_EQ(GameState.PaddleExplosion, c.Step + 1);
        EXPECT_EQ(canvas.At(c.XAfter, 216), ExplosionFirst + c.Picture);
        EXPECT_EQ(canvas.At(c.XAfter + 12, 212), ExplosionFirst + c.Picture);
        EXPECT_EQ(canvas.At(c.WallX, 214), c.Wall);
    }
}

// The door's window over its 116 steps: sliding open over steps 2-16, standing open in
// three pictures in turn until 99, sliding shut over 100-115 while a paddle inside is
// pushed back left of the wall, and gone at 116, when the wall's own picture stays.
TEST_P(PaddleDrawing, ExitDoorOpensStaysAndClosesPushingThePaddleOut) {
    PaintColumns({176, 216, 96, 16}, 100); // sheet column x has index x - 76
    GameState.ExitDoor = 1;
    GameState.PaddleX = 230;
    for (int t = 2; t <= 117; t++) {
        SCOPED_TRACE(testing::Message() << "door step " << t);
        canvas.Clear();
        DrawPlayFrame();
        int window;
        if (t <= 16) {
            window = 224 - t;
        } else if (t <= 99) {
            window = 208 - 16 * ((t - 16) % 3);
        } else if (t <= 115) {
            window = t + 108;
        } else {
            window = 224; // the right wall's foot, drawn before the door
        }
        ASSERT_EQ(canvas.At(224, 216), window - 76);
        EXPECT_EQ(canvas.At(239, 231), window + 15 - 76);
        EXPECT_EQ(GameState.ExitDoor, t <= 115 ? t : 0);
        EXPECT_EQ(GameState.PaddleX, t < 100 ? 230 : 192);
    }
}

// While the door is open, the open-door picture is drawn over a paddle that has entered
// it (beyond 224 - width), not over one still left of the wall.
TEST_P(PaddleDrawing, OpenDoorHidesThePaddleInsideIt) {
    PaintColumns({24, 16, 48, 16}, PaddleFirst);
    Paint({240, 200, 32, 40}, 70);
    Paint({240, 0, 16, 24}, 71); // the door's backing
    for (int x : {193, 192}) {
        SCOPED_TRACE(testing::Message() << "paddle at " << x);
        canvas.Clear();
        GameState.ExitDoor = 30;
        GameState.PaddleX = x;
        DrawPlayFrame();
        EXPECT_EQ(canvas.At(240, 220), x == 193 ? 70 : 71);
        EXPECT_EQ(canvas.At(x, 216), PaddleFirst);
    }
}

} // namespace
