// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/game_state.h"
#include "game/state_checksum.h"
#include "gfx/screen_checksum.h"
#include "harness/frame_watch.h"
#include "harness/script.h"
#include "shell/outer_loop.h"
#include "shell/pace_frame.h"
#include "shell/startup.h"
#include "store/settings.h"
#include "tests/support/fixture.h"
#include "tests/support/replay_script.h"
#include "tools/replay/input_script.h"
#include "tools/replay/player.h"

#include <gtest/gtest.h>

namespace {

// Input of every kind the game takes, spread over 120 frames; the loop of the day ends
// at the window-close request that follows the last frame.
const char* Restless = "seed 4242\nframes 120\n"
                       "0 move 160 120\n"
                       "5 press\n"
                       "9 release\n"
                       "12 key p\n"
                       "20 key p\n"
                       "30 focus lost\n"
                       "30 active 0 1\n"
                       "44 focus full\n"
                       "44 active 1 1\n"
                       "50 work 70\n"
                       "60 key space\n"
                       "61 move 300 10\n"
                       "90 click 3\n"
                       "100 key left\n";

} // namespace

TEST(ReplayHarness, ARecordingReplaysTheSameEveryTime) {
    ReplayOptions options;
    options.ScreenChecksums = true;
    options.CheckInvariants = true;
    Recording r = FromScript(Restless);
    ReplayResult first, second;
    ASSERT_TRUE(RunReplay(r, options, &first)) << first.Failure << first.Violation;
    ASSERT_TRUE(RunReplay(r, options, &second)) << second.Failure << second.Violation;

    EXPECT_EQ(first.Frames, 120);
    EXPECT_EQ(first.States.size(), 121u); // after start-up and after every frame
    EXPECT_EQ(first.Screens.size(), 121u);
    EXPECT_EQ(first.States, second.States);
    EXPECT_EQ(first.Screens, second.Screens);
    EXPECT_EQ(first.FinalState, second.FinalState);
    EXPECT_EQ(first.SoundChecksum, second.SoundChecksum);
    // The figures follow the play: the background drifts, so no two frames agree.
    EXPECT_NE(first.States[1], first.States[2]);
    EXPECT_NE(first.Screens[1], first.Screens[2]);
    // A different seed is a different run.
    r.Seed = 4243;
    ReplayResult other;
    ASSERT_TRUE(RunReplay(r, options, &other));
    EXPECT_NE(other.States[1], first.States[1]);
}

// Each loop takes one event per frame: a second event queued in the same frame waits for
// the next one.
TEST(ReplayHarness, TwoEventsOfOneFrameAreTakenInTwoFrames) {
    struct Case {
        const char* Script;
        int Frames;
    } cases[] = {
        {"frames 20\n5 keydown escape\n", 5},
        {"frames 20\n5 motion\n5 keydown escape\n", 6},
        {"frames 20\n5 motion\n5 motion\n5 keydown escape\n", 7},
    };
    for (const Case& c : cases) {
        ReplayResult result;
        ASSERT_TRUE(RunReplay(FromScript(c.Script), ReplayOptions(), &result)) << result.Failure;
        EXPECT_EQ(result.Frames, c.Frames) << c.Script;
        EXPECT_EQ(GameState.QuitRequested, 1) << "Escape, not the closing window, ended it";
    }
}

TEST(ReplayHarness, StartUpDropsTheInputThatCameBeforeIt) {
    ContentScratchDir dir;
    ScriptQueueEventAtFrame(0, ScriptKeyEvent(SDLK_ESCAPE));
    ASSERT_EQ(StartUp(), 0);
    Script.QuitAtFrame = 8;
    EXPECT_EQ(RunOuterLoop(), 0);
    EXPECT_EQ(Script.Frame, 8); // the loop ran until the window closed

    // The same Escape queued after start-up ends the program in its first frame.
    ScriptReset();
    ASSERT_EQ(StartUp(), 0);
    ScriptQueueEventAtFrame(0, ScriptKeyEvent(SDLK_ESCAPE));
    Script.QuitAtFrame = 8;
    EXPECT_EQ(RunOuterLoop(), 0);
    EXPECT_EQ(Script.Frame, 0);
}

TEST(ReplayHarness, TheRecordingsSettingsAndSoundsReachTheProgram) {
    ReplayResult result;
    Recording r = FromScript("settings 0 1 1 0 1 1\nframes 3\n");
    ASSERT_TRUE(RunReplay(r, ReplayOptions(), &result)) << result.Failure;
    EXPECT_EQ(GameSettings.HiRes, 1);
    EXPECT_EQ(GameSettings.Music, 0);
    EXPECT_TRUE(result.Sounds.empty()); // music off: start-up plays nothing

    r.Settings.Music = 1;
    ASSERT_TRUE(RunReplay(r, ReplayOptions(), &result));
    ASSERT_EQ(result.Sounds.size(), 1u);
    EXPECT_EQ(result.Sounds[0].Call, "PlayMusic");
    EXPECT_EQ(result.Sounds[0].Frame, 0);
}

// The last 30 frames of the game-over countdown take no event: a recording that ends
// there, with fewer grace frames left, is cut short with a message. The pointer sweeps
// at half a pixel a frame, never where the ball comes down: the fifth paddle explosion
// is at frame 1356, the last life lost 24 frames later, and the countdown's launch wait
// takes events up to about frame 1430.
TEST(ReplayHarness, ARunThatDoesNotEndIsCutShort) {
    ReplayOptions options;
    options.Grace = 10;
    ReplayResult result;
    std::string script = "frames 1440\n0 move 120 184\n2 click\n";
    for (int f = 10; f < 1440; f++) {
        script += std::to_string(f) + " mouse " + std::to_string(16 + f / 2 % 176) + " 150\n";
    }
    Recording r = FromScript(script.c_str());
    EXPECT_FALSE(RunReplay(r, options, &result));
    EXPECT_FALSE(result.Ended);
    EXPECT_EQ(result.Failure, "the program did not end within 10 frames after the recording");
}

TEST(ReplayHarness, ARunWithoutTheContentFailsWithAMessage) {
    ReplayOptions options;
    options.ContentDir = "/nonexistent";
    ReplayResult result;
    EXPECT_FALSE(RunReplay(FromScript("frames 10\n"), options, &result));
    EXPECT_NE(result.Failure.find("no quenvarix.dat in /nonexistent"), std::string::npos)
        << result.Failure;
}

// Random input after a click on START (logical 80, 174, 80 x 20), so that most of it
// lands in play; and at 640 x 480 on the front end alone.
TEST(ReplayHarness, SoakOfRandomInputKeepsEveryInvariant) {
    ReplayOptions options;
    options.CheckInvariants = true;
    for (uint32_t seed : {1u, 4u}) {
        Recording r = FromScript("frames 40\n0 move 120 184\n2 click\n10 move 120 150\n");
        AppendRandomInput(&r, seed, 3000);
        ReplayResult result;
        EXPECT_TRUE(RunReplay(r, options, &result))
            << "seed " << seed << ": " << result.Failure << " " << result.Violation
            << " after frame " << result.ViolationFrame;
        EXPECT_GT(result.Frames, 1000);
    }
    Recording hiRes = MakeRandomRecording(2, 3000, {0, 1, 1, 1, 1, 1});
    ReplayResult result;
    EXPECT_TRUE(RunReplay(hiRes, options, &result)) << result.Failure << " " << result.Violation;
}

TEST(ReplayHarness, TheFrameWatchReportsTheFirstBrokenInvariant) {
    ContentScratchDir dir;
    ASSERT_EQ(StartUp(), 0);
    WatchInvariants(true);
    Script.QuitAtFrame = 6;
    RunOuterLoop();
    EXPECT_EQ(FirstViolation(), nullptr);

    ScriptReset();
    ResetFrameWatch();
    WatchInvariants(true);
    ASSERT_EQ(StartUp(), 0);
    GameState.Lives = 100;
    Script.QuitAtFrame = 6;
    RunOuterLoop();
    ASSERT_NE(FirstViolation(), nullptr);
    EXPECT_STREQ(FirstViolation(), "Lives is 100, outside 0..99");
    EXPECT_EQ(FirstViolationFrame(), 1);
}

// The replay tool's watch: every frame's figures as the frame was presented, and a stop
// after the frame that broke an invariant, once the seam has counted that frame.
TEST(ReplayHarness, TheWatchTakesEachPresentedFrameAndStopsAfterABrokenOne) {
    ContentScratchDir dir;
    ASSERT_EQ(StartUp(), 0);
    FrameWatch.TakeStates = FrameWatch.TakeScreens = true;
    FrameWatch.CheckInvariants = FrameWatch.StopAtViolation = true;
    PresentFrame();
    ASSERT_EQ(FrameWatch.States.size(), 1u);
    EXPECT_EQ(FrameWatch.States[0], StateChecksum());
    EXPECT_EQ(FrameWatch.Screens[0], ScreenChecksum());
    GameState.Lives = 100;
    try {
        PaceFrame();
        FAIL() << "the run went on after a broken invariant";
    } catch (const FrameWatchStopped& stop) {
        EXPECT_EQ(stop.Frame, 2);
    }
    EXPECT_EQ(Script.Frame, 2);
    EXPECT_EQ(FrameWatch.ViolationFrame, 2);
    EXPECT_EQ(FrameWatch.States.size(), 2u);
}
