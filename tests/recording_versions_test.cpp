// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Kept games of earlier rules: the version 2 fixture (from before the rules version) still
// plays with every checkpoint, as do games of rules 1 that reach the levels laid out anew
// since, on the levels they were played on; what version 2 cannot say is refused, and so
// are rules this game does not play.
#include "game/level_rules.h"
#include "levels/level_data.h"
#include "store/recording.h"
#include "tests/support/recording_bytes.h"
#include "tests/support/start_state.h"
#include "tools/replay/player.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

std::string Fixture(const char* name = "kept-game-v2.qvr") {
    std::ifstream in(std::filesystem::path(QUENVARIX_TESTS_DIR) / "fixtures" / name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The same game written with its start state's last word left out.
std::string ShortOfAWord(const std::string& bytes) {
    GameRecording kept;
    std::string error;
    EXPECT_TRUE(Decode(bytes, &kept, &error)) << error;
    kept.StartState.pop_back();
    return EncodeGameRecording(kept);
}

} // namespace

// Made by Quenvarix 1.0, it is a game of rules 1 with a start state of layout 1, and plays
// back through the real loops to the figures it always had.
static_assert(PlaysRules(1) && RulesVersion > 1, "rules 1 are still played");
TEST(RecordingVersions, AVersion2GameIsOneOfRules1) {
    const std::string bytes = Fixture();
    ASSERT_EQ(bytes.substr(0, 12), std::string("QVXR\2\0\2\0\1\0\0\0", 12));
    GameRecording kept;
    std::string error;
    ASSERT_TRUE(Decode(bytes, &kept, &error)) << error;
    EXPECT_EQ(kept.Rules, 1);
    EXPECT_EQ(kept.StartLayout, 1);
    ASSERT_EQ(kept.StartState.size(), static_cast<size_t>(StartStateWords));

    ReplayOptions options;
    options.CheckInvariants = true;
    ReplayResult result;
    ASSERT_TRUE(RunKeptGame(kept, options, &result)) << result.Failure << result.Violation;
    EXPECT_EQ(result.Frames, 2784);
    EXPECT_EQ(result.FinalState, 0x022cdd058aa5cb9bu);

    // Written anew it is the same game in version 3: the same words after the header.
    const std::string v3 = EncodeGameRecording(kept);
    EXPECT_EQ(v3.substr(0, 8), std::string("QVXR\3\0\3\0", 8));
    EXPECT_EQ(v3.substr(28, 4), std::string("\1\0\1\0", 4));
    EXPECT_EQ(v3.substr(32, v3.size() - 40), bytes.substr(28, bytes.size() - 36));
}

TEST(RecordingVersions, AKeptGameIsRefusedForWhatItCannotSay) {
    const std::string bytes = Fixture();
    GameRecording rules3;
    std::string error;
    ASSERT_TRUE(Decode(bytes, &rules3, &error)) << error;
    rules3.Rules = 3;
    GameRecording rules0 = rules3;
    rules0.Rules = 0;
    const size_t state = Version2RecordingHeaderSize;
    const struct {
        const char* What;
        std::string Bytes;
        const char* Message;
    } cases[] = {
        {"a game version of unknown rules", Changed(bytes, 10, 3),
         "recorded by Quenvarix 1.3, whose rules this game does not know"},
        {"a lap at the start", Changed(bytes, state + 4 * 2, 1), "start state: LapCount is 1"},
        {"a start state a word short", ShortOfAWord(bytes),
         "318 words of start state, not the 319 of its layout"},
        {"rules 3", EncodeGameRecording(rules3), "recorded under other rules: it needs rules 3"},
        {"rules 0", EncodeGameRecording(rules0), "whose rules this game does not know"},
    };
    for (const auto& c : cases) {
        GameRecording out;
        EXPECT_FALSE(Decode(c.Bytes, &out, &error)) << c.What;
        EXPECT_NE(error.find(c.Message), std::string::npos) << c.What << ": " << error;
    }
}

// Games of rules 1 kept by Quenvarix 1.0 (format version 2), started at levels 10 and 12 by
// the level choice (C, then Left) and lost there: each plays back with every checkpoint on
// the levels of rules 1, and the same input played on today's levels goes another way.
// Afterwards the game plays today's levels again.
TEST(RecordingVersions, AGameOfRules1PlaysOnTheLevelsOfRules1) {
    const struct {
        const char* File;
        int Frames;
        uint64_t FinalState;
    } cases[] = {
        {"kept-game-rules1-level10.qvr", 1280, 0x50f7b2bda7b605a7u},
        {"kept-game-rules1-level12.qvr", 1331, 0x12cfc8134ed993d3u},
    };
    for (const auto& c : cases) {
        GameRecording kept;
        std::string error;
        ASSERT_TRUE(Decode(Fixture(c.File), &kept, &error)) << c.File << ": " << error;
        EXPECT_EQ(kept.Rules, 1) << c.File;
        ReplayOptions options;
        options.CheckInvariants = true;
        ReplayResult result;
        EXPECT_TRUE(RunKeptGame(kept, options, &result))
            << c.File << ": " << result.Failure << result.Violation;
        EXPECT_EQ(result.Frames, c.Frames) << c.File;
        EXPECT_EQ(result.FinalState, c.FinalState) << c.File;
        EXPECT_EQ(LevelRules, RulesVersion) << c.File;

        kept.Rules = RulesVersion;
        EXPECT_FALSE(RunKeptGame(kept, options, &result)) << c.File;
        EXPECT_NE(result.Failure.find("REPLAY DIFFERS"), std::string::npos)
            << c.File << ": " << result.Failure;
    }
}

// Rules 1 differ from today's in the layouts of levels 10 and 12 alone.
TEST(RecordingVersions, OnlyLevels10And12ChangedSinceRules1) {
    for (int level = 0; level < LevelCount; level++) {
        EXPECT_EQ(LevelLayoutUnderRules(level, RulesVersion), LevelTable[level].Layout) << level;
        const bool changed = level == 9 || level == 11;
        const int32_t* earlier = LevelLayoutUnderRules(level, 1);
        EXPECT_EQ(earlier != LevelTable[level].Layout, changed) << level;
        EXPECT_EQ(std::equal(earlier, earlier + GridCells, LevelTable[level].Layout), !changed)
            << level;
    }
}
