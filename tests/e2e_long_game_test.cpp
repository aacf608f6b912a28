// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/game_start.h"
#include "game/game_state.h"
#include "gfx/text.h"
#include "harness/frame_watch.h"
#include "harness/script.h"
#include "platform/platform.h"
#include "shell/front_end.h"
#include "shell/level_choice.h"
#include "shell/play_loop.h"
#include "shell/startup.h"
#include "tests/support/fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A player who watches the screen and moves the mouse: the paddle goes under the lowest
// falling ball, meeting it off-centre by an amount that changes now and then so that the
// ball is sent along new paths; a capsule low on the screen is caught when no ball
// needs the paddle; the button is held while the paddle is sticky or armed; a waiting
// ball is served at once; an open exit door is taken.
void Steer() {
    const GameStateRecord& g = GameState;
    const int w = g.PaddleWidth;
    int aim = -1;
    float lowest = -1;
    for (int i = 0; i < g.BallCount; i++) {
        const Ball& b = g.Balls[i];
        if (b.VY > 0 && b.Y > lowest) {
            lowest = b.Y;
            aim = static_cast<int>(b.X) + 4;
        }
    }
    static constexpr int Offsets[] = {0, 9, -5, 13, -11, 4, -14, 7};
    int x;
    if (g.ExitDoor != 0) {
        x = 300;
    } else if (g.CapsuleKind != 0 && g.CapsuleY > 150 && (aim < 0 || lowest < 120)) {
        x = g.CapsuleX + 8 - w / 2;
    } else if (aim >= 0) {
        x = aim + Offsets[FrameCounter / 211 % 8] - w / 2;
    } else {
        x = static_cast<int>(g.Balls[0].X) + 4 - w / 2;
    }
    Script.MouseX = std::clamp(x, 0, 319);
    Script.MouseY = 150;
    Script.MouseButtons = (g.StickyPaddle != 0 || g.Gun != 0) ? SDL_BUTTON(1) : 0;
    if (g.LaunchTimer > 1 && Script.Events.empty()) {
        ScriptQueueEventAtFrame(Script.Frame, ScriptClickEvent());
    }
}

} // namespace

// A player's game from the title through several levels, run through the real loops one
// play frame at a time: after every frame every invariant holds (each object inside its
// area, every count within its table, BricksLeft against the grid, lives and score in
// range), and the score never goes down: nothing in play takes points away.
TEST(EndToEndLongGame, CrossesLevelsKeepingEveryInvariant) {
    ContentScratchDir dir;
    ASSERT_EQ(StartUp(), 0);
    WatchInvariants(true);
    ScriptMouseAtFrame(0, 120, 184);
    ScriptQueueEventAtFrame(2, ScriptClickEvent());
    RunFrontEnd();
    ASSERT_EQ(GameState.DemoMode, 0);

    // The game as the play loop runs it, with the player's eyes and hand between frames.
    StartGame();
    DrawNumber(GameState.Score, 256, 120, 5, false);
    DrawNumber(GameState.Lives, 266, 164, 2, false);
    DrawNumber(LevelIndex, 266, 208, 2, false);
    PlatformShowCursor(0);
    constexpr int LevelsToCross = 5;
    constexpr int FrameLimit = 60000;
    int levelsCrossed = 0;
    int32_t lastScore = 0;
    int framesPlayed = 0;
    while (GameState.Lives > 0 && levelsCrossed < LevelsToCross && framesPlayed < FrameLimit) {
        SetUpLevel();
        while (BricksLeft > 0 && (GameState.Lives > 0 || GameState.GameOverTimer > 0) &&
               framesPlayed < FrameLimit) {
            Steer();
            RunPlayFrame();
            framesPlayed++;
            ASSERT_GE(GameState.Score, lastScore) << "after play frame " << framesPlayed;
            lastScore = GameState.Score;
            ASSERT_EQ(FirstViolation(), nullptr)
                << FirstViolation() << " after frame " << FirstViolationFrame();
        }
        if (BricksLeft == 0) {
            CompleteLevel();
            levelsCrossed++;
        }
    }
    EXPECT_EQ(levelsCrossed, LevelsToCross)
        << "in " << framesPlayed << " frames, " << GameState.Lives << " lives left";
    EXPECT_GT(GameState.Score, 0);
}
