// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/game_state.h"
#include "tests/e2e_support.h"
#include "tools/replay/player.h"

#include <gtest/gtest.h>

// A player's game on the second level whose events are worked out by hand in the script's
// comments: the effects come on the frames of their events and no others play. A sound's
// frame is the number of frames presented before it; play frame n (n >= 2) runs once
// 18 + n frames are presented, so its sounds are logged at 18 + n.
TEST(EndToEndSounds, EachEventPlaysItsEffectOnItsFrame) {
    const std::string script = ReadRecordingScript("level2_sounds.txt");
    ReplayOptions options;
    options.CheckInvariants = true;
    ReplayResult result;
    ASSERT_TRUE(RunReplay(RecordingFromScript(script), options, &result))
        << result.Failure << result.Violation << " after frame " << result.ViolationFrame;
    EXPECT_EQ(LevelIndex, 1) << "the Right pending at the level's setup chose the second level";
    EXPECT_EQ(GameState.Lives, 4);

    struct Expected {
        int PlayFrame;
        const char* Name;
    } expected[] = {
        {159, "data/sounds/brick1.wav"},   // the tough brick struck, not broken
        {253, "data/sounds/explode2.wav"}, // the last ball below y 232
        {405, "data/sounds/brick2.wav"},   // the same brick, plain since its flash ended
        {485, "data/sounds/base.wav"},     // onto the paddle's right end
        {542, "data/sounds/wall.wav"},     // past x 216 at 1.55 * 0.991 a frame
    };
    std::vector<ReplaySound> effects, music;
    for (const ReplaySound& s : result.Sounds) {
        (s.Call == "PlayChannel" ? effects : music).push_back(s);
    }
    ASSERT_EQ(effects.size(), std::size(expected));
    for (size_t i = 0; i < effects.size(); i++) {
        EXPECT_EQ(effects[i].Name, expected[i].Name) << "effect " << i;
        EXPECT_EQ(effects[i].Frame, 18 + expected[i].PlayFrame) << expected[i].Name;
    }
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].Call, "PlayMusic");
    EXPECT_EQ(music[0].Frame, 0);
}

// The launch plays nothing of its own: the ball leaves in the frame in which the 80-frame
// wait ends (play frame 80, once 98 frames are shown). Cut one frame earlier the window's
// close request is taken by that frame's launch poll and the ball never moved; one frame
// later it has risen one step of the level's speed.
TEST(EndToEndSounds, TheBallLeavesOnTheFrameTheLaunchWaitEnds) {
    const std::string script = ReadRecordingScript("level2_sounds.txt");
    ReplayResult result;
    ASSERT_TRUE(RunReplay(RecordingCutTo(script, 98), ReplayOptions(), &result)) << result.Failure;
    EXPECT_EQ(GameState.Balls[0].Y, 210.0f);
    EXPECT_EQ(GameState.LaunchTimer, 0);

    ASSERT_TRUE(RunReplay(RecordingCutTo(script, 99), ReplayOptions(), &result)) << result.Failure;
    const float speed = static_cast<float>(1 * 0.05 + 1.5);
    EXPECT_EQ(GameState.Balls[0].Y, 210.0f - speed);
    EXPECT_EQ(GameState.Balls[0].X, 124.0f);
    for (const ReplaySound& s : result.Sounds) {
        EXPECT_NE(s.Call, "PlayChannel") << s.Name << " at frame " << s.Frame;
    }
}
