// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/game_state.h"
#include "harness/script.h"
#include "platform/pacer.h"
#include "shell/pace_frame.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

struct PaceCase {
    Uint32 slotStart;
    Uint32 frameMs;    // time from the slot start to the end of the frame's work
    int expectedDelay; // -1: no delay
    Uint32 expectedLastTick;
    // 1 when on time, otherwise the elapsed milliseconds over 18: 54 ms gives 3.
    float expectedFactor;
};

class PacerTest : public ::testing::TestWithParam<PaceCase> {
  protected:
    void SetUp() override {
        ScriptReset();
        OpenTestScreen(false);
    }
};

TEST_P(PacerTest, HoldsTheSlotOrRestartsIt) {
    const PaceCase& c = GetParam();
    LastFrameTick = c.slotStart;
    Script.Ticks = c.slotStart + c.frameMs;
    PaceFrame();
    if (c.expectedDelay < 0) {
        EXPECT_TRUE(Script.Delays.empty());
    } else {
        // Stops the case here if no delay was recorded, since Delays[0] would then not exist.
        ASSERT_EQ(Script.Delays.size(), 1u);
        EXPECT_EQ(Script.Delays[0], static_cast<Uint32>(c.expectedDelay));
    }
    EXPECT_EQ(LastFrameTick, c.expectedLastTick);
    EXPECT_FLOAT_EQ(SpeedFactor, c.expectedFactor);
}

constexpr Uint32 NearWrap = 0xFFFFFFF6u; // 10 ms before the tick counter wraps

// 19 ms still waits 1 ms, but exactly 20 already counts as late.
INSTANTIATE_TEST_SUITE_P(
    Frames, PacerTest,
    ::testing::Values(PaceCase{1000, 5, 15, 1020, 1.0f}, PaceCase{1000, 19, 1, 1020, 1.0f},
                      PaceCase{1000, 0, 20, 1020, 1.0f},
                      PaceCase{1000, 20, -1, 1020, 20.0f / 18.0f},
                      PaceCase{1000, 54, -1, 1054, 3.0f},
                      // Across the wrap: the slot end and the late frame both stay sane.
                      PaceCase{NearWrap, 5, 15, NearWrap + 20, 1.0f},
                      PaceCase{NearWrap, 36, -1, NearWrap + 36, 2.0f}));

TEST(Pacer, ClockSteppingBackRestartsTheScheduleWithoutASpeedJump) {
    ScriptReset();
    OpenTestScreen(false);
    LastFrameTick = 5000;
    // As Uint32, 4000 - 5000 is 4294966296, which must not be taken for a long frame.
    Script.Ticks = 4000;
    PaceFrame();
    EXPECT_TRUE(Script.Delays.empty());
    EXPECT_EQ(LastFrameTick, 4000u);
    EXPECT_FLOAT_EQ(SpeedFactor, 1.0f);
}

TEST(Pacer, OnTimeFramesKeepAnExactTwentyMillisecondSchedule) {
    ScriptReset();
    OpenTestScreen(false);
    LastFrameTick = 0;
    // Frame 1 ends its work at 10 and waits 10, frame 2 at 27 and waits 13.
    Script.Ticks = 3;
    for (int frame = 1; frame <= 50; frame++) {
        Script.Ticks += 7; // each frame's work
        PaceFrame();
        EXPECT_EQ(Script.Ticks, 20u * frame);
    }
}
