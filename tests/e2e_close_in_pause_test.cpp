// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The window's close button during either pause of play: the program ends at once, the
// settings saved first (here the music turned off on the options screen before the game).
#include "store/settings.h"
#include "tests/e2e_support.h"
#include "tests/support/fixture.h"
#include "tools/replay/player.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// OPTIONS (logical 80, 150, 80 x 20), the MUSIC row (32, 130, 180 x 20), OK (92, 210,
// 64 x 20), then START (80, 174): a game from about frame 90 with the music off.
const char* MusicOffThenStart = "settings 0 0 1 1 1 1\nframes 400\n"
                                "0 move 120 160\n2 click\n"
                                "30 move 120 140\n32 click\n"
                                "40 move 120 220\n42 click\n"
                                "70 move 120 184\n72 click\n"
                                "100 move 120 150\n";

} // namespace

TEST(CloseInPause, AWindowCloseInEitherPauseSavesTheSettingsAndEnds) {
    struct Case {
        const char* What;
        const char* Pause; // the script line that pauses play at frame 200
        int Frames;        // presented in all: the P pause waits without frames
    } cases[] = {
        {"P pause", "200 key p\n", 201},
        {"focus pause, the pointer on the title bar", "200 focus lost\n", 220},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ContentScratchDir dir;
        const std::string script = std::string(MusicOffThenStart) + c.Pause + "220 quit\n";
        ReplayOptions options;
        options.WorkDir = ".";
        ReplayResult result;
        EXPECT_TRUE(RunReplay(RecordingFromScript(script), options, &result)) << result.Failure;
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_EQ(result.Frames, c.Frames) << "ended by the close, in the pause";
        ASSERT_FALSE(result.Sounds.empty());
        EXPECT_EQ(result.Sounds.back().Call, "PauseMusic") << "the pause had begun";
        const std::string file = ReadBytes(SettingsFileName);
        ASSERT_EQ(file.size(), 92u);
        EXPECT_EQ(file.substr(16, 4), std::string("\0\0\0\0", 4)) << "the music off, saved";
    }
}
