// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Whole games through the scripted platform: the ways a game or the program ends, and the
// demo's end with the title's figures kept for the hand-back.
#include "game/game_state.h"
#include "shell/play_loop.h"
#include "shell/program_exit.h"
#include "shell/reset_all.h"
#include "tests/play_fixture.h"

#include <filesystem>

namespace {

class PlayLoopTest : public PlayTest {
  protected:
    // Runs a game; returns the exit status when it ended the program, else -1.
    static int PlayGame() {
        try {
            RunGame();
        } catch (const ProgramExit& exit) {
            return exit.Status;
        }
        return -1;
    }
};

TEST_F(PlayLoopTest, QuitFromAnyOfTheGamesPollsSavesTheSettingsAndExits) {
    struct Case {
        const char* What;
        int Demo;
        std::vector<SDL_Event> AtFrameOne; // due from the second play frame on
        bool AtSetUp;
        int Frames;
    };
    const Case cases[] = {
        {"level choice", 0, {}, true, 0},
        {"launch wait, quit", 0, {ScriptQuitEvent()}, false, 2},
        {"launch wait, Escape", 0, {ScriptKeyEvent(SDLK_ESCAPE)}, false, 2},
        {"launch wait in a demo, Escape", 1, {ScriptKeyEvent(SDLK_ESCAPE)}, false, 2},
        {"player's poll", 0, {ScriptKeyEvent(SDLK_SPACE), ScriptQuitEvent()}, false, 2},
        {"demo's poll", 1, {ScriptMotionEvent(), ScriptQuitEvent()}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ScriptReset();
        ResetProgramState();
        std::filesystem::remove(SettingsFileName);
        GameState.DemoMode = c.Demo;
        GameSettings.Music = 0; // changed on the options screen before the game
        if (c.AtSetUp) {
            QueueNow(ScriptQuitEvent());
        }
        for (const SDL_Event& event : c.AtFrameOne) {
            ScriptQueueEventAtFrame(1, event);
        }
        EXPECT_EQ(PlayGame(), 0);
        EXPECT_EQ(FrameTrace.Frames, c.Frames);
        ASSERT_TRUE(std::filesystem::exists(SettingsFileName));
        EXPECT_EQ(std::filesystem::file_size(SettingsFileName), 92u);
        ResetStoredData();
        ASSERT_EQ(LoadSettings(), 0);
        EXPECT_EQ(GameSettings.Music, 0);
    }
}

TEST_F(PlayLoopTest, EscapeOneFrameAfterLaunchEndsTheGame) {
    GameState.Score = 2500;
    LevelIndex = 6;
    ScriptQueueEventAtFrame(1, ScriptKeyEvent(SDLK_SPACE)); // the launch wait takes it
    ScriptQueueEventAtFrame(1, ScriptMotionEvent());        // the player's poll drops it
    ScriptQueueEventAtFrame(1, ScriptKeyEvent(SDLK_ESCAPE));
    EXPECT_EQ(PlayGame(), -1);
    EXPECT_EQ(FrameTrace.Frames, 3);
    EXPECT_EQ(GameState.QuitRequested, 1);
    EXPECT_EQ(GameState.LaunchTimer, 0);
    EXPECT_EQ(GameState.Lives, 5);
    EXPECT_EQ(GameState.SavedScore, 2500);
    EXPECT_EQ(GameState.SavedLevel, 6);
    EXPECT_EQ(Script.CursorShown, 0);
    EXPECT_FALSE(std::filesystem::exists(SettingsFileName));
}

TEST_F(PlayLoopTest, DemoEndsTheFrameAfterItsCounterPasses999) {
    struct Case {
        const char* What;
        int StartCounter;
        bool Key;
        int Frames;
    };
    const Case cases[] = {
        {"counter already above 999", 1000, false, 1},
        {"a key in the second frame", 0, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ScriptReset();
        ResetAllState();
        GameState.DemoMode = 1;
        GameState.Score = 3100;
        LevelIndex = 7;
        FrameCounter = c.StartCounter;
        if (c.Key) {
            ScriptQueueEventAtFrame(1, ScriptMotionEvent()); // taken by the launch wait
            ScriptQueueEventAtFrame(1, ScriptKeyEvent(SDLK_a));
        }
        EXPECT_EQ(PlayGame(), -1);
        EXPECT_EQ(FrameTrace.Frames, c.Frames);
        EXPECT_EQ(GameState.Lives, 0);
        EXPECT_EQ(GameState.GameOverTimer, 0);
        EXPECT_EQ(LevelIndex, 5); // from the generator's first draw
        EXPECT_EQ(GameState.SavedScore, 3100);
        EXPECT_EQ(GameState.SavedLevel, 7);
        EXPECT_EQ(GameState.QuitRequested, 0);
    }
}

} // namespace
