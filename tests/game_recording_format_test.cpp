// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "platform/input_log.h"
#include "store/recording.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

GameRecording Sample() {
    GameRecording r;
    r.Points = 12345;
    std::memcpy(r.Name, "ABC", 4);
    r.Date = 0x123456789ll;
    r.Settings = {0, 1, 5, 0, 1, 1};
    for (int i = 0; i < HighScoreCount; i++) {
        std::memcpy(r.Table[i].Name, "DXK", 4);
        r.Table[i].Points = 8000 - 1000 * i;
    }
    r.Seed = 1999;
    r.StartState = {7, 0xffffffffu, 0};
    r.Stream = {LogMouse,
                0x7f,
                0x02,
                0xdf,
                0x01,
                1, // (639, 479), left button
                LogFocusSame,
                LogEmptyPolls,
                3,
                0,
                LogEvent,
                InputKeyDown,
                0,
                KeyP,
                0,
                LogTicksNear,
                20,
                LogTicks,
                0x10,
                0x27,
                0,
                0,
                LogFrame,
                LogCheckpoint,
                1,
                2,
                3,
                4,
                5,
                6,
                7,
                8};
    return r;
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

} // namespace

TEST(GameRecordingFormat, EncodesTheHeaderAndLogAndReadsThemBack) {
    const GameRecording r = Sample();
    const std::string bytes = EncodeGameRecording(r);
    ASSERT_EQ(bytes.size(), GameRecordingHeaderSize + 3 * 4 + 4 + r.Stream.size() + 8);
    EXPECT_EQ(bytes.substr(0, 8), std::string("QVXR\2\0\2\0", 8)); // version 2, for readers of 2
    EXPECT_EQ(bytes.substr(8, 4), std::string("\1\0\0\0", 4));     // game version 1.0
    EXPECT_EQ(bytes.substr(12, 8), std::string("\x39\x30\0\0ABC\0", 8));
    EXPECT_EQ(RecordingFileVersion(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
              2u);

    GameRecording back;
    std::string error;
    ASSERT_TRUE(Decode(bytes, &back, &error)) << error;
    EXPECT_EQ(EncodeGameRecording(back), bytes);
    EXPECT_EQ(back.Date, r.Date);
    EXPECT_EQ(back.Settings.SoundFx, 5);
    EXPECT_EQ(back.Table[7].Points, 1000);
    EXPECT_EQ(back.StartState, r.StartState);
    EXPECT_EQ(back.Stream, r.Stream);

    // A version 1 reader's call refuses it as needing a newer reader.
    Recording v1;
    EXPECT_FALSE(
        DecodeRecording(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &v1, &error));
    EXPECT_NE(error.find("needs a reader of version 2"), std::string::npos) << error;
}

TEST(GameRecordingFormat, RefusesDamagedAndForeignFilesWithAMessage) {
    const std::string bytes = EncodeGameRecording(Sample());
    const size_t log = GameRecordingHeaderSize + 3 * 4 + 4;
    const struct {
        const char* What;
        std::string Bytes;
        const char* Message;
    } cases[] = {
        {"empty", "", "truncated"},
        {"another magic", "QVXS" + bytes.substr(4), "bad magic"},
        {"version 1", Changed(bytes, 4, 1), "not a kept game"},
        {"version 3", Changed(bytes, 4, 3), "not a kept game"},
        {"an oldest reader of 3", Changed(bytes, 6, 3), "needs a reader of version 3"},
        {"game version 1.3", Changed(bytes, 10, 3), "it needs Quenvarix 1.3"},
        {"cut in the header", bytes.substr(0, 60), "truncated header"},
        {"cut in the log", bytes.substr(0, log + 5), "truncated"},
        {"no checksum", bytes.substr(0, bytes.size() - 8), "truncated in the file's checksum"},
        {"a byte after it", bytes + '\0', "after the file's checksum"},
        {"a changed byte", bytes.substr(0, 40) + 'x' + bytes.substr(41), "checksum fails"},
        {"an unknown item", Changed(bytes, log, 0x7f), "damaged game log"},
        {"a mouse off the screen", Changed(bytes, log + 2, 0x12), "out of range"},
        {"an unknown kind of event", Changed(bytes, log + 11, 0x40), "out of range"},
        {"a start state too large", Changed(bytes, 121, 0x7f), "more than the"},
        {"a log too large", Changed(bytes, log - 1, 0x7f), "more than the"},
    };
    for (const auto& c : cases) {
        GameRecording out;
        std::string error;
        EXPECT_FALSE(Decode(c.Bytes, &out, &error)) << c.What;
        EXPECT_NE(error.find(c.Message), std::string::npos) << c.What << ": " << error;
    }
}

// A log that runs out of room stops growing and keeps nothing; the game goes on.
TEST(InputLog, AFullLogKeepsNoRecording) {
    StartInputRecording(0);
    for (size_t i = 0; i < InputLogCapacity / 6 + 1; i++) {
        RecordMouse(static_cast<int>(i % 2), 0, 0);
    }
    EXPECT_TRUE(InputLog.Overflowed);
    EXPECT_LE(InputLog.At, InputLogCapacity);
    StopInputLog();
    EXPECT_EQ(RecordedInputLogSize(), 0u);

    StartInputRecording(100);
    InputEvent none;
    RecordPoll(false, none);
    RecordPoll(false, none);
    RecordTicks(105);
    RecordFrame();
    StopInputLog();
    const std::string expected("\x02\x02\x00\x08\x05\x01", 6); // two empty polls, +5 ms, frame
    EXPECT_EQ(
        std::string(reinterpret_cast<const char*>(RecordedInputLog()), RecordedInputLogSize()),
        expected);
}

// Played back, the log hands over its values in order; a read of another kind, or one past
// its end, stops the playback as differing.
TEST(InputLog, PlaybackGivesTheLogAndStopsWhereTheGameDiffers) {
    const uint8_t log[] = {LogEmptyPolls, 2, 0,       LogEvent, InputKeyDown, 0, KeyP, 0,
                           LogTicksNear,  7, LogFrame};
    StartInputPlayback(log, sizeof log, 1000);
    InputEvent event;
    EXPECT_FALSE(PlayPoll(&event));
    EXPECT_THROW(PlayTicks(), PlaybackStopped) << "inside the run of empty polls";

    StartInputPlayback(log, sizeof log, 1000);
    EXPECT_FALSE(PlayPoll(&event));
    EXPECT_FALSE(PlayPoll(&event));
    ASSERT_TRUE(PlayPoll(&event));
    EXPECT_EQ(event.Type, InputKeyDown);
    EXPECT_EQ(event.Key, KeyP);
    RecordDelay(13);
    EXPECT_EQ(PlayTicks(), 1000u + 13u + 7u);
    EXPECT_FALSE(PlaybackFinished());
    PlayFrame();
    EXPECT_TRUE(PlaybackFinished());
    EXPECT_THROW(PlayFrame(), PlaybackStopped) << "past the end";
    StopInputLog();
}
