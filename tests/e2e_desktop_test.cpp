// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// What the game does to the desktop around it: the pointer warp at a level's start and
// the W key's full-screen toggle, replayed through the real program.
#include "harness/script.h"
#include "shell/options_screen.h"
#include "store/settings.h"
#include "tests/e2e_support.h"
#include "tests/support/fixture.h"
#include "tools/replay/player.h"

#include <gtest/gtest.h>
#include <string>

// The demo starts at frame 900 of an idle title and warps the pointer to its paddle only
// while the pointer is over the window; a player's game warps it at its level's start
// wherever the pointer is.
TEST(Desktop, TheDemoWarpsThePointerOnlyWhileTheWindowHasTheMouseFocus) {
    struct Case {
        const char* What;
        const char* Script;
        int Warps;
    } cases[] = {
        {"demo, pointer elsewhere", "frames 1000\n0 focus lost\n", 0},
        {"demo, pointer over the window", "frames 1000\n", 1},
        {"player's game, pointer elsewhere", "frames 30\n0 move 120 184\n2 click\n5 focus lost\n",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ReplayResult result;
        EXPECT_TRUE(RunReplay(RecordingFromScript(c.Script), ReplayOptions(), &result))
            << result.Failure;
        EXPECT_EQ(Script.Warps, c.Warps);
    }
}

// W toggles full screen and the FullScreen setting with it, so that the options screen's
// first row reads the mode and the file keeps it; the row itself then turns both back.
// OPTIONS is at logical (80, 150, 80 x 20), the SCREEN MODE row at (32, 58, 180 x 20).
TEST(Desktop, WFlipsTheFullScreenSettingAsTheOptionsRowDoes) {
    struct Case {
        const char* What;
        const char* Script;
        const char* Label;
        char Saved;
    } cases[] = {
        {"W", "frames 60\n5 key w\n10 move 120 160\n12 click\n", "SCREEN MODE: FULL   ", 1},
        {"W twice", "frames 60\n5 key w\n7 key w\n10 move 120 160\n12 click\n",
         "SCREEN MODE: WINDOW ", 0},
        {"W, then the row",
         "frames 60\n5 key w\n10 move 120 160\n12 click\n40 move 120 68\n42 click\n",
         "SCREEN MODE: WINDOW ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ContentScratchDir dir;
        ReplayOptions options;
        options.WorkDir = ".";
        ReplayResult result;
        EXPECT_TRUE(RunReplay(RecordingFromScript(c.Script), options, &result)) << result.Failure;
        EXPECT_STREQ(OptionLabel(1), c.Label);
        const std::string file = ReadBytes(SettingsFileName); // saved by the close
        ASSERT_EQ(file.size(), 92u);
        EXPECT_EQ(file.substr(4, 4), std::string("\0\0\0", 3) + c.Saved);
    }
}
