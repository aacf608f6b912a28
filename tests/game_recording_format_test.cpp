// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "platform/input_log.h"
#include "store/recording.h"
#include "tests/support/recording_bytes.h"
#include "tests/support/start_state.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// Builds a recording whose fields mostly hold distinct, non-default values, so that a swapped or
// dropped field shows up. The tests below rely on its exact numbers and on the order of its log
// items.
GameRecording Sample() {
    GameRecording r;
    r.Points = 12345;
    std::memcpy(r.Name, "ABC", 4);
    r.Date = 0x123456789ll;
    // SoundFx is 5 rather than 0 or 1, to show that the number itself is kept and not just on or
    // off.
    r.Settings = {0, 1, 5, 0, 1, 1};
    for (int i = 0; i < HighScoreCount; i++) {
        std::memcpy(r.Table[i].Name, "DXK", 4);
        // Points fall from 8000 in the first entry to 1000 in entry 7.
        r.Table[i].Points = 8000 - 1000 * i;
    }
    r.Seed = 1999;
    r.StartState = StartStateAtEdge(false);
    r.StartState[StartStateLayout[1].First] = 7; // Lives
    // Numbers in the log are stored low byte first: 0x7f, 0x02 is 0x027f = 639, the run of empty
    // polls is 3 long, and the full tick value 0x10, 0x27, 0, 0 is 10000. The checkpoint is
    // followed by eight bytes. The refusal cases below change items by their offset, so an item
    // added or moved here shifts them.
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

} // namespace

TEST(GameRecordingFormat, EncodesTheHeaderAndLogAndReadsThemBack) {
    const GameRecording r = Sample();
    const std::string bytes = EncodeGameRecording(r);
    // After the header come four bytes for each start state word, four for the log's length, the
    // log itself and the eight-byte checksum. This is an ASSERT because the fixed offsets below
    // need a file of this size.
    ASSERT_EQ(bytes.size(),
              GameRecordingHeaderSize + StartStateWords * 4 + 4 + r.Stream.size() + 8);
    EXPECT_EQ(bytes.substr(0, 8), std::string("QVXR\3\0\3\0", 8)); // version 3, for readers of 3
    EXPECT_EQ(bytes.substr(8, 4), std::string("\1\0\0\0", 4));     // made by version 1.0
    // 12345 is 0x3039, stored as 39 30 00 00; the name follows with its terminating zero.
    EXPECT_EQ(bytes.substr(12, 8), std::string("\x39\x30\0\0ABC\0", 8));
    EXPECT_EQ(bytes.substr(28, 4), std::string({static_cast<char>(RulesVersion), 0, 1, 0}))
        << "the rules version and start state layout 1";
    // The word count 0x013f takes bytes 124 and 125, so word 0 starts at 126 and word 1 at 130.
    EXPECT_EQ(bytes.substr(124, 6), std::string("\x3f\x01\0\0\0\0", 6)); // 319 words; Score 0
    EXPECT_EQ(bytes.substr(130, 4), std::string("\7\0\0\0", 4));         // word 1, Lives
    EXPECT_EQ(RecordingFileVersion(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
              3u);

    GameRecording back;
    std::string error;
    ASSERT_TRUE(Decode(bytes, &back, &error)) << error;
    // Equal bytes alone would not reveal a field that both encoder and decoder leave out, hence
    // the separate field checks that follow.
    EXPECT_EQ(EncodeGameRecording(back), bytes);
    EXPECT_EQ(back.Date, r.Date);
    EXPECT_EQ(back.Rules, RulesVersion);
    EXPECT_EQ(back.Settings.SoundFx, 5);
    EXPECT_EQ(back.Table[7].Points, 1000);
    EXPECT_EQ(back.StartState, r.StartState);
    EXPECT_EQ(back.Stream, r.Stream);

    // A version 1 reader's call refuses it as needing a newer reader.
    Recording v1;
    EXPECT_FALSE(
        DecodeRecording(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &v1, &error));
    EXPECT_NE(error.find("needs a reader of version 3"), std::string::npos) << error;
}

TEST(GameRecordingFormat, RefusesDamagedAndForeignFilesWithAMessage) {
    const std::string bytes = EncodeGameRecording(Sample());
    // The table of cases below keeps only a pointer into this string, so it must outlive the loop
    // that reads it.
    const std::string NextRulesMessage =
        "recorded under other rules: it needs rules " + std::to_string(RulesVersion + 1);
    const size_t state = GameRecordingHeaderSize;
    // `log` is the first byte of the log; the four bytes just before it hold its length, so `log -
    // 1` is the length's highest byte.
    const size_t log = state + StartStateWords * 4 + 4;
    // Finds a start state word's byte offset by its name in the layout, so the cases survive a
    // reordering of the fields. Elements of an array lie `Stride` words apart: Ball.X 5 is at word
    // First + 5 * Stride. An unknown name fails the test and gives offset 0.
    const auto word = [&](const char* name, int element = 0) {
        for (const StartStateField& f : StartStateLayout) {
            if (std::string(f.Name) == name) {
                return state + 4 * static_cast<size_t>(f.First + element * f.Stride);
            }
        }
        ADD_FAILURE() << name;
        return size_t{0};
    };
    // Each case spoils one thing and names a part of the message it must cause. Offset + 3 is a
    // word's highest byte: 0x80 there turns a score of 0 into -2147483648. In a float, 0x7f with
    // 0xc0 below it gives a NaN, and 0x7f with 0x80 and zeros below gives infinity. The mouse case
    // makes x 0x127f = 4735. "A changed byte" is spliced by hand instead of going through Changed,
    // as it is the case meant to fail on the checksum.
    const struct {
        const char* What;
        std::string Bytes;
        const char* Message;
    } cases[] = {
        {"empty", "", "truncated"},
        {"another magic", "QVXS" + bytes.substr(4), "bad magic"},
        {"version 1", Changed(bytes, 4, 1), "not a kept game"},
        {"version 4", Changed(bytes, 4, 4), "version 4 is too new"},
        {"an oldest reader of 4", Changed(bytes, 6, 4), "needs a reader of version 4"},
        {"the next rules", Changed(bytes, 28, static_cast<char>(RulesVersion + 1)),
         NextRulesMessage.c_str()},
        {"start state layout 2", Changed(bytes, 30, 2), "a start state of layout 2"},
        {"cut in the header", bytes.substr(0, 60), "truncated header"},
        {"cut in the log", bytes.substr(0, log + 5), "truncated"},
        {"no checksum", bytes.substr(0, bytes.size() - 8), "truncated in the file's checksum"},
        {"a byte after it", bytes + '\0', "after the file's checksum"},
        {"a changed byte", bytes.substr(0, 40) + 'x' + bytes.substr(41), "checksum fails"},
        {"an unknown item", Changed(bytes, log, 0x7f), "damaged game log"},
        {"a mouse off the screen", Changed(bytes, log + 2, 0x12), "out of range"},
        {"an unknown kind of event", Changed(bytes, log + 11, 0x40), "out of range"},
        {"a start state too large", Changed(bytes, 125, 0x7f), "more than the"},
        {"a log too large", Changed(bytes, log - 1, 0x7f), "more than the"},
        // Start state words outside the ranges the game reaches.
        {"a lap", Changed(bytes, word("LapCount"), 1), "start state: LapCount is 1, outside 0..0"},
        {"a negative score", Changed(bytes, word("Score") + 3, '\x80'), "Score is -2147483648"},
        {"a stalled ball", Changed(bytes, word("StallCounter") + 3, 0x7f), "StallCounter is"},
        {"frames counted", Changed(bytes, word("FrameCounter"), 1), "FrameCounter is 1"},
        {"level 26", Changed(bytes, word("LevelIndex"), 25), "LevelIndex is 25"},
        {"a scroll past its tile", Changed(bytes, word("ScrollX"), 100), "ScrollX is 100"},
        {"a ball's NaN",
         Changed(Changed(bytes, word("Ball.X", 5) + 3, 0x7f), word("Ball.X", 5) + 2, '\xc0'),
         "Ball.X 5 is nan"},
        {"an infinite factor",
         Changed(Changed(bytes, word("SpeedFactor") + 3, 0x7f), word("SpeedFactor") + 2, '\x80'),
         "SpeedFactor is inf"},
        {"a debris kind", Changed(bytes, word("Debris.Kind", 19), 3), "Debris.Kind 19 is 3"},
        {"a wide paddle", Changed(bytes, word("PaddleWidth"), 81), "PaddleWidth is 81"},
    };
    for (const auto& c : cases) {
        GameRecording out;
        std::string error;
        EXPECT_FALSE(Decode(c.Bytes, &out, &error)) << c.What;
        // Matching the text as well as the refusal shows that the intended check fired and not an
        // earlier one.
        EXPECT_NE(error.find(c.Message), std::string::npos) << c.What << ": " << error;
    }
}

// The game's version is a note of who wrote the file: another one refuses nothing, and the
// rules version alone decides.
TEST(GameRecordingFormat, AnotherGameVersionAloneRefusesNothing) {
    const std::string bytes = EncodeGameRecording(Sample());
    for (const char* version : {"\1\0\3\0", "\x09\0\4\0", "\xff\xff\xff\xff"}) {
        std::string other = bytes;
        // The length is given because these versions contain zero bytes, which would otherwise end
        // the string early.
        other.replace(8, 4, version, 4);
        // Byte 8 gets the value it already has; the call is there for the checksum, which the
        // plain replace above leaves out of date.
        other = Changed(other, 8, other[8]);
        GameRecording out;
        std::string error;
        EXPECT_TRUE(Decode(other, &out, &error)) << error;
    }
    GameRecording out;
    std::string error;
    // The control case: the same kind of edit at the rules version, byte 28, must be refused.
    const std::string rules2 = Changed(bytes, 28, static_cast<char>(RulesVersion + 1));
    EXPECT_FALSE(Decode(rules2, &out, &error)) << "the slot scan shows no ball for other rules";
}

// A log that runs out of room stops growing and keeps nothing; the game goes on.
TEST(InputLog, AFullLogKeepsNoRecording) {
    StartInputRecording(0);
    // A mouse item takes six bytes: its tag, two each for x and y, and the buttons. One more item
    // than capacity / 6 cannot fit; for a capacity of 600 that would be 101 items, or 606 bytes. x
    // alternates between 0 and 1 so that no two neighbouring items are equal.
    for (size_t i = 0; i < InputLogCapacity / 6 + 1; i++) {
        RecordMouse(static_cast<int>(i % 2), 0, 0);
    }
    EXPECT_TRUE(InputLog.Overflowed);
    EXPECT_LE(InputLog.At, InputLogCapacity);
    StopInputLog();
    // An overflowed log reports size 0 once stopped, so a game cut off in the middle is not taken
    // for a whole one.
    EXPECT_EQ(RecordedInputLogSize(), 0u);

    // The clock starts at 100, so the reading of 105 below is logged as a step of 5. Starting
    // again also has to clear the overflow left by the first half.
    StartInputRecording(100);
    InputEvent none;
    RecordPoll(false, none);
    RecordPoll(false, none);
    RecordTicks(105);
    RecordFrame();
    StopInputLog();
    // The two polls share one item with a 16-bit count, 02 00. The explicit length 6 keeps the
    // zero byte from ending the string.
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
    // 1000 is the clock's starting value, to which the tick steps in the log are added.
    StartInputPlayback(log, sizeof log, 1000);
    InputEvent event;
    EXPECT_FALSE(PlayPoll(&event));
    // One of the two empty polls is still due, so asking for the time here departs from the log.
    EXPECT_THROW(PlayTicks(), PlaybackStopped) << "inside the run of empty polls";

    // Playback starts over because the mismatch above ended the first one; this time both empty
    // polls are used up before the event.
    StartInputPlayback(log, sizeof log, 1000);
    EXPECT_FALSE(PlayPoll(&event));
    EXPECT_FALSE(PlayPoll(&event));
    // An ASSERT, since `event` is only worth reading if the poll delivered one.
    ASSERT_TRUE(PlayPoll(&event));
    EXPECT_EQ(event.Type, InputKeyDown);
    EXPECT_EQ(event.Key, KeyP);
    RecordDelay(13);
    // The delay is not an item in the log but still moves the clock, so the logged step of 7
    // counts from 1013 and gives 1020.
    EXPECT_EQ(PlayTicks(), 1000u + 13u + 7u);
    // The frame item is still unread; playback is finished only when every item has been taken.
    EXPECT_FALSE(PlaybackFinished());
    PlayFrame();
    EXPECT_TRUE(PlaybackFinished());
    EXPECT_THROW(PlayFrame(), PlaybackStopped) << "past the end";
    // The input log is global, so it is stopped here to keep playback from running on into later
    // tests.
    StopInputLog();
}
