// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Kept games of format version 2, from before the rules version: the fixture in the tree
// still plays with every checkpoint, and what version 2 cannot say is refused.
#include "store/recording.h"
#include "tests/support/start_state.h"
#include "tools/replay/player.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

std::string Fixture() {
    std::ifstream in(std::filesystem::path(QUENVARIX_TESTS_DIR) / "fixtures/kept-game-v2.qvr",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Decode(const std::string& bytes, GameRecording* out, std::string* error) {
    return DecodeGameRecording(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out,
                               error);
}

// The bytes with one changed and the file's checksum made good again.
std::string Changed(std::string bytes, size_t at, char value) {
    bytes[at] = value;
    uint64_t sum =
        GameRecordingChecksum(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size() - 8);
    for (int i = 0; i < 8; i++) {
        bytes[bytes.size() - 8 + static_cast<size_t>(i)] = static_cast<char>(sum >> (8 * i));
    }
    return bytes;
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

// Made by Quenvarix 1.0, it is a game of rules 1 with a start state of layout 1: while the
// rules are 1 it plays back through the real loops to the figures it always had, and
// once they are raised it is refused, naming rules 1.
TEST(RecordingVersions, AVersion2GameIsOneOfRules1) {
    const std::string bytes = Fixture();
    ASSERT_EQ(bytes.substr(0, 12), std::string("QVXR\2\0\2\0\1\0\0\0", 12));
    GameRecording kept;
    std::string error;
    if (RulesVersion != 1) {
        EXPECT_FALSE(Decode(bytes, &kept, &error));
        EXPECT_NE(error.find("it needs rules 1"), std::string::npos) << error;
        return;
    }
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
    if (RulesVersion != 1) {
        GTEST_SKIP() << "the fixture is a game of rules 1";
    }
    const std::string bytes = Fixture();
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
    };
    for (const auto& c : cases) {
        GameRecording out;
        std::string error;
        EXPECT_FALSE(Decode(c.Bytes, &out, &error)) << c.What;
        EXPECT_NE(error.find(c.Message), std::string::npos) << c.What << ": " << error;
    }
}
