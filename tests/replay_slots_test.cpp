// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "store/replay_files.h"

#include "platform/input_log.h"
#include "store/recording.h"
#include "store/settings.h"
#include "tests/support/fixture.h"
#include "tests/support/start_state.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// A small kept game for the entry: its date tells the recordings apart.
GameRecording RecordingFor(const char* name, int32_t points, int64_t date) {
    GameRecording r;
    std::memcpy(r.Name, name, 4);
    r.Points = points;
    r.Date = date;
    r.StartState = StartStateAtEdge(false);
    r.Stream = {LogFrame, LogMouseSame, LogFrame};
    return r;
}

void SetEntry(int slot, const char* name, int32_t points) {
    std::memcpy(HighScoreTable[slot].Name, name, 4);
    HighScoreTable[slot].Points = points;
}

// Inserts an entry as the end of a game does: the table moves down, then the files.
void Enter(int slot, const char* name, int32_t points, int64_t date) {
    for (int j = HighScoreCount - 1; j > slot; j--) {
        HighScoreTable[j] = HighScoreTable[j - 1];
    }
    SetEntry(slot, name, points);
    GameRecording r = RecordingFor(name, points, date);
    ASSERT_TRUE(KeepReplayForNewEntry(slot, &r));
}

int64_t DateOfSlot(int slot) {
    GameRecording r;
    std::string error;
    EXPECT_TRUE(LoadReplayForSlot(slot, &r, &error)) << error;
    return r.Date;
}

class ReplaySlotsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < HighScoreCount; i++) {
            SetEntry(i, "OLD", 800 - 100 * i);
        }
    }
    ScratchDir dir;
};

} // namespace

// A table from before recordings were kept: no entry shows a replay.
TEST_F(ReplaySlotsTest, ATableWithoutRecordingsShowsNoReplays) {
    ScanReplaySlots();
    for (ReplaySlotStatus status : ReplaySlots) {
        EXPECT_EQ(status, ReplayMissing);
    }
    GameRecording r;
    std::string error;
    EXPECT_FALSE(LoadReplayForSlot(0, &r, &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

// Every new entry moves the recordings below it down with their entries; the one that
// drops out of the table is removed; entries with equal scores and names keep their own.
TEST_F(ReplaySlotsTest, RecordingsMoveWithTheirEntries) {
    for (int i = 0; i < HighScoreCount; i++) {
        Enter(i, "OLD", 800 - 100 * i, 10 + i);
    }
    Enter(2, "OLD", 700, 99); // equal to entry 1: placed below it
    ScanReplaySlots();
    for (int i = 0; i < HighScoreCount; i++) {
        EXPECT_EQ(ReplaySlots[i], ReplayOnFile) << i;
    }
    const int64_t expected[] = {10, 11, 99, 12, 13, 14, 15, 16};
    for (int i = 0; i < HighScoreCount; i++) {
        EXPECT_EQ(DateOfSlot(i), expected[i]) << "slot " << i;
    }
    // The game that was entry 7 (date 17) is gone with its file; no file is left over.
    int files = 0;
    for (int i = 0; i < 9; i++) {
        char path[64];
        ReplaySlotPath(i, path, sizeof path);
        files += access(path, F_OK) == 0;
    }
    EXPECT_EQ(files, HighScoreCount);
}

// A new entry without a recording (the game outgrew the log) leaves its slot without one,
// and the entries below still move their files.
TEST_F(ReplaySlotsTest, AnEntryWithoutARecordingHasNone) {
    Enter(0, "OLD", 800, 1);
    Enter(1, "OLD", 700, 2);
    for (int j = HighScoreCount - 1; j > 0; j--) {
        HighScoreTable[j] = HighScoreTable[j - 1];
    }
    SetEntry(0, "NEW", 900);
    ASSERT_TRUE(KeepReplayForNewEntry(0, nullptr));
    ScanReplaySlots();
    EXPECT_EQ(ReplaySlots[0], ReplayMissing);
    EXPECT_EQ(ReplaySlots[1], ReplayOnFile);
    EXPECT_EQ(ReplaySlots[2], ReplayOnFile);
    EXPECT_EQ(DateOfSlot(2), 2);
}

// The header ties a recording to its entry: another score or name shows no replay.
TEST_F(ReplaySlotsTest, ARecordingOfAnotherEntryIsNotShown) {
    Enter(0, "ABC", 5000, 1);
    SetEntry(0, "ABD", 5000);
    ScanReplaySlots();
    EXPECT_EQ(ReplaySlots[0], ReplayMissing);
    GameRecording r;
    std::string error;
    EXPECT_FALSE(LoadReplayForSlot(0, &r, &error));
    SetEntry(0, "ABC", 5001);
    ScanReplaySlots();
    EXPECT_EQ(ReplaySlots[0], ReplayMissing);
}

// The table shown after naming marks the entries where they are going: the marks below the
// new entry move down with them.
TEST_F(ReplaySlotsTest, TheMarksMoveWithANewEntry) {
    ReplaySlots[0] = ReplayOnFile;
    ReplaySlots[1] = ReplayRefused;
    ReplaySlots[7] = ReplayOnFile;
    InsertReplaySlot(1, true);
    const ReplaySlotStatus expected[] = {ReplayOnFile,  ReplayOnFile,  ReplayRefused,
                                         ReplayMissing, ReplayMissing, ReplayMissing,
                                         ReplayMissing, ReplayMissing};
    for (int i = 0; i < HighScoreCount; i++) {
        EXPECT_EQ(ReplaySlots[i], expected[i]) << i;
    }
}
