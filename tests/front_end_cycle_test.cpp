// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The front end's loop on the scripted clock: the idle cycle of screens and the demo,
// the keys, the clicks and the ways the program ends from it.
#include "game/game_state.h"
#include "shell/front_end.h"
#include "shell/outer_loop.h"
#include "tests/front_end_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

class FrontEndCycleTest : public FrontEndFixture {};

// Frame k (1-based) of an undisturbed front end.
FrontScreenId IdleScreenAt(int idle) {
    switch (idle / 200 % 4) {
    case 2:
        return FrontHighScores;
    case 3:
        return FrontCredits;
    default:
        return FrontTitle;
    }
}

// The START button's centre and the OPTIONS button's, at 320 x 240.
constexpr int StartX = 120, StartY = 184;

TEST_F(FrontEndCycleTest, WithoutInputTheScreensCycleAndTheDemoStartsAtFrame900) {
    EnterTitle();
    for (int frame = 1; frame <= 900; frame++) {
        ASSERT_EQ(GameState.DemoMode, 0) << "demo before frame " << frame;
        RunFrontEndFrame();
        FrontScreenId expected = frame < 400   ? FrontTitle
                                 : frame < 600 ? FrontHighScores
                                 : frame < 800 ? FrontCredits
                                               : FrontTitle;
        ASSERT_EQ(FrontEnd.Screen, expected) << "frame " << frame;
    }
    EXPECT_EQ(GameState.DemoMode, 1);

    // The loop itself hands over to the demo on that frame, with the frame drawn.
    ResetFrontEndState();
    GameState.DemoMode = 0;
    ScriptReset();
    RunFrontEnd();
    EXPECT_EQ(Script.Frame, 900);
    // The title entry's two presentations fill both buffers and count as no frame.
    EXPECT_EQ(Script.Presents, 902);
    EXPECT_EQ(GameState.DemoMode, 1);
    EXPECT_EQ(FrontEnd.StartAnim, 0);
}

TEST_F(FrontEndCycleTest, AnyInputRestartsTheCount) {
    // A key release during the table brings the title back and postpones everything.
    ScriptQueueEventAtFrame(500, ScriptKeyEvent(SDLK_SPACE, SDL_KEYUP));
    EnterTitle();
    for (int frame = 1; frame <= 1400; frame++) {
        ASSERT_EQ(GameState.DemoMode, 0) << "demo before frame " << frame;
        RunFrontEndFrame();
        int idle = frame <= 500 ? frame : frame - 500;
        ASSERT_EQ(FrontEnd.Screen, IdleScreenAt(idle)) << "frame " << frame;
    }
    EXPECT_EQ(GameState.DemoMode, 1);

    // Mouse motion keeps the title on screen for ever.
    ResetFrontEndState();
    GameState.DemoMode = 0;
    ScriptReset();
    for (int frame = 0; frame < 3000; frame++) {
        ScriptMouseAtFrame(frame, frame % 300, 200);
        ScriptQueueEventAtFrame(frame, ScriptMotionEvent());
    }
    EnterTitle();
    for (int frame = 1; frame <= 3000; frame++) {
        RunFrontEndFrame();
        ASSERT_EQ(FrontEnd.Screen, FrontTitle) << "frame " << frame;
        ASSERT_EQ(GameState.DemoMode, 0);
    }
}

// The c key starts the START collapse with the level-choice cheat armed; on the table
// the title returns first. START by a click leaves the cheat off.
TEST_F(FrontEndCycleTest, CKeyAndStartCollapseIntoAGame) {
    struct Case {
        int AtFrame;
        bool Key;
        int WarpCheat;
    } cases[] = {{10, true, 1}, {450, true, 1}, {10, false, 0}};
    for (const Case& c : cases) {
        ResetFrontEndState();
        ScriptReset();
        GameState.WarpCheat = 1; // from an earlier game: the title entry clears it
        if (c.Key) {
            ScriptQueueEventAtFrame(c.AtFrame, ScriptKeyEvent(SDLK_c));
        } else {
            ClickAtFrame(c.AtFrame, StartX, StartY);
        }
        RunFrontEnd();
        // Chosen in frame AtFrame + 1 and drawn with inset 2, 16 reached 14 frames later.
        EXPECT_EQ(Script.Frame, c.AtFrame + 15) << c.AtFrame;
        EXPECT_EQ(FrontEnd.StartAnim, 16);
        EXPECT_EQ(FrontEnd.Screen, FrontTitle);
        EXPECT_EQ(GameState.WarpCheat, c.WarpCheat) << c.AtFrame;
        EXPECT_EQ(GameState.DemoMode, 0);
    }
}

// D arms the statistics; W toggles full screen and the FullScreen setting with it.
TEST_F(FrontEndCycleTest, DArmsTheStatisticsAndWFlipsFullScreen) {
    ScriptQueueEventAtFrame(3, ScriptKeyEvent(SDLK_d));
    ScriptQueueEventAtFrame(5, ScriptKeyEvent(SDLK_w));
    EnterTitle();
    for (int frame = 1; frame <= 10; frame++) {
        RunFrontEndFrame();
    }
    EXPECT_EQ(StatsDisplay, 1);
    EXPECT_EQ(GameSettings.FullScreen, 1);
    EXPECT_EQ(Script.CursorShown, 1); // hidden by the toggle, shown again by the frame
    EXPECT_EQ(FrontEnd.Screen, FrontTitle);
    EXPECT_EQ(FrontEnd.IdleFrames, 5);
}

// A click on the table or the credits brings the title back and nothing else, even with
// the pointer over START; the next click there does start.
TEST_F(FrontEndCycleTest, ClickOnTableOrCreditsOnlyBringsTheTitleBack) {
    for (int at : {450, 650}) {
        ResetFrontEndState();
        ScriptReset();
        ClickAtFrame(at, StartX, StartY);
        EnterTitle();
        for (int frame = 1; frame <= at + 5; frame++) {
            RunFrontEndFrame();
        }
        EXPECT_EQ(FrontEnd.Screen, FrontTitle) << at;
        EXPECT_EQ(FrontEnd.Hover, StartButton);
        EXPECT_EQ(FrontEnd.StartAnim, 0) << at;
        EXPECT_EQ(FrontEnd.OptionsAnim, 0);

        ScriptQueueEventAtFrame(Script.Frame, ScriptClickEvent());
        RunFrontEndFrame();
        EXPECT_EQ(FrontEnd.StartAnim, 2);
    }
}

// Escape and a window close on any screen end the program with status 0 after saving
// the settings, options changed on the options screen included.
TEST_F(FrontEndCycleTest, EscapeAndCloseSaveTheSettingsOnEveryScreen) {
    struct Case {
        const char* Screen;
        int AtFrame;
        bool Options;
        bool Close;
    } cases[] = {{"title", 20, false, false}, {"title", 20, false, true},
                 {"table", 450, false, true}, {"credits", 650, false, true},
                 {"options", 20, true, true}, {"options", 20, true, false}};
    for (const Case& c : cases) {
        ResetFrontEndState();
        ScriptReset();
        std::remove(SettingsFileName);
        GameSettings.Music = 0;
        GameSettings.Scrolling = 2;
        FrontEnd.OptionsAnim = c.Options ? 16 : 0;
        ScriptQueueEventAtFrame(c.AtFrame,
                                c.Close ? ScriptQuitEvent() : ScriptKeyEvent(SDLK_ESCAPE));
        EXPECT_EQ(RunOuterLoop(), 0) << c.Screen;
        EXPECT_EQ(Script.Frame, c.AtFrame) << c.Screen;
        std::string file = ReadBytes(SettingsFileName);
        ASSERT_EQ(file.size(), 92u) << c.Screen << (c.Close ? " close" : " escape");
        EXPECT_EQ(file.substr(16, 8), std::string("\0\0\0\0\0\0\0\2", 8)) << c.Screen;
    }
}

TEST_F(FrontEndCycleTest, FailedSaveOnCloseShowsSaveErrorAndWaitsForAKey) {
    // The file is a link into a directory that does not exist: the save cannot be written.
    ASSERT_EQ(symlink("missing/Quenvarix.his", SettingsFileName), 0);
    ScriptQueueQuit(100);
    ScriptQueueKey(5000, SDLK_SPACE);
    EXPECT_EQ(RunOuterLoop(), 0);
    EXPECT_TRUE(Script.Events.empty()); // it waited for the key
    EXPECT_NE(access(SettingsFileName, F_OK), 0);
}

} // namespace
