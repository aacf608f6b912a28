// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tests/e2e_support.h"
#include "tools/replay/player.h"

#include <gtest/gtest.h>

// A fixed recording of a short player's game (tools/replay/recordings/known_game.txt) and
// the figures it ends with. The state checksum covers the whole game state, the brick
// grid, the random seed, the options and the high-score table, so any change of play
// changes it: a commit that changes these figures must say which change of play did it
// and why that change is right. A change that is not meant to alter play must leave
// them as they are.
TEST(EndToEndKnownRecording, EndsWithTheKnownFigures) {
    ReplayOptions options;
    options.CheckInvariants = true;
    ReplayResult result;
    ASSERT_TRUE(
        RunReplay(RecordingFromScript(ReadRecordingScript("known_game.txt")), options, &result))
        << result.Failure << result.Violation << " after frame " << result.ViolationFrame;
    // 700 input frames, 30 of them spent in the P pause's wait, which shows no frames.
    EXPECT_EQ(result.Frames, 670);
    EXPECT_EQ(result.FinalState, 0x1093a9b288fe6201u);
    EXPECT_EQ(result.Sounds.size(), 12u);
    EXPECT_EQ(result.SoundChecksum, 0x8a3c7766f1ba3d4fu);
}
