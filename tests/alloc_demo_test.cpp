// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/game_state.h"
#include "harness/script.h"
#include "platform/display.h"
#include "platform/input_log.h"
#include "shell/outer_loop.h"
#include "shell/play_loop.h"
#include "shell/program_exit.h"
#include "shell/startup.h"
#include "tests/support/alloc_counter.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Frames after start-up that may still allocate (first-use set-up of every kind), and the
// stretch of play measured after them.
constexpr int WarmUpFrames = 50;
constexpr int MeasuredFrames = 2000;

class AllocationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(StartUp(), 0);
        Script.RecordDelays = false;
        Script.StopAtFrame = WarmUpFrames + MeasuredFrames;
        CountAllocationsBetweenFrames(WarmUpFrames, WarmUpFrames + MeasuredFrames);
    }
    void TearDown() override { StopCountingAllocations(); }
    ContentScratchDir dir;
};

} // namespace

// Demo games one after another, each handed over as the title screen does.
void RunDemosUntilStopped() {
    try {
        for (;;) {
            GameState.DemoMode = 1;
            FrameCounter = 0;
            int before = Script.Frame;
            RunGame();
            if (Script.Frame == before) {
                GTEST_SKIP() << "the game presents no frames yet";
            }
        }
    } catch (const ScriptStopped&) {
    } catch (const ProgramExit& exit) {
        FAIL() << "the demo ended the program with status " << exit.Status;
    }
    EXPECT_EQ(Script.Frame, WarmUpFrames + MeasuredFrames);
    EXPECT_EQ(AllocationsCounted(), 0) << FirstAllocations();
}

TEST_F(AllocationTest, DemoPlayAllocatesNothing) {
    RunDemosUntilStopped();
}

// The same with every frame presented enlarged four times.
class AllocationAtFourTest : public AllocationTest {
  protected:
    void SetUp() override {
        setenv("QUENVARIX_SCALE", "4", 1);
        AllocationTest::SetUp();
    }
    void TearDown() override {
        AllocationTest::TearDown();
        unsetenv("QUENVARIX_SCALE");
        OpenTestScreen(false);
    }
};

TEST_F(AllocationAtFourTest, DemoPlayAllocatesNothing) {
    ASSERT_EQ(Display.Surface->w, 1280);
    RunDemosUntilStopped();
}

// Player's games one after another, each recorded by the seam as it is played: the pointer
// sweeps the field and leaves the window now and then.
TEST_F(AllocationTest, APlayersRecordedGameAllocatesNothing) {
    for (int frame = 0; frame < WarmUpFrames + MeasuredFrames; frame++) {
        ScriptMouseAtFrame(frame, 16 + frame * 3 % 190, 150);
    }
    for (int frame = 300; frame < WarmUpFrames + MeasuredFrames; frame += 400) {
        ScriptFocusAtFrame(frame, SDL_APPINPUTFOCUS | SDL_APPACTIVE);
        ScriptFocusAtFrame(frame + 20, SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE);
    }
    size_t logged = 0;
    try {
        for (;;) {
            GameState.DemoMode = 0;
            FrameCounter = 0;
            RunGame();
            logged += RecordedInputLogSize();
        }
    } catch (const ScriptStopped&) {
    } catch (const ProgramExit& exit) {
        FAIL() << "the game ended the program with status " << exit.Status;
    }
    EXPECT_EQ(InputLog.Mode, InputLogRecording);
    EXPECT_GT(logged + InputLog.At, static_cast<size_t>(MeasuredFrames) * 4);
    EXPECT_EQ(Script.Frame, WarmUpFrames + MeasuredFrames);
    EXPECT_EQ(AllocationsCounted(), 0) << FirstAllocations();
}

// The outer loop left alone: the front end, and the demos its idle timer starts.
TEST_F(AllocationTest, TheIdleProgramAllocatesNothing) {
    try {
        RunOuterLoop();
        FAIL() << "the outer loop ended with no input";
    } catch (const ScriptStopped&) {
    }
    EXPECT_EQ(AllocationsCounted(), 0) << FirstAllocations();
}

// The harness itself: an allocation in the measured stretch is seen, with its frame.
TEST_F(AllocationTest, TheCounterSeesAnAllocation) {
    Script.StopAtFrame = 0;
    Script.Frame = WarmUpFrames + 3;
    // Through volatile pointers, so the compiler cannot leave the allocations out.
    int* volatile number = new int(1);
    delete number;
    void* volatile block = malloc(100);
    free(block);
    Script.Frame = WarmUpFrames + MeasuredFrames; // past the stretch: not counted
    number = new int(2);
    delete number;
    EXPECT_EQ(AllocationsCounted(), 2);
    EXPECT_NE(FirstAllocations().find("frame 53: "), std::string::npos) << FirstAllocations();
}
