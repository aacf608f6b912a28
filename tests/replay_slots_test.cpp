// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "store/replay_files.h"

#include "platform/input_log.h"
#include "store/file_read.h"
#include "store/recording.h"
#include "store/settings.h"
#include "tests/support/fixture.h"
#include "tests/support/start_state.h"

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A small kept game for the entry: its date tells the recordings apart; `table` is the
// table its game began with (by default one of lower scores).
GameRecording RecordingFor(const char* name, int32_t points, int64_t date,
                           const HighScoreEntry* table = nullptr) {
    GameRecording r;
    std::memcpy(r.Name, name, 4);
    r.Points = points;
    r.Date = date;
    for (int i = 0; i < HighScoreCount; i++) {
        r.Table[i] = table ? table[i] : HighScoreEntry{{'L', 'O', 'W', '\0'}, 1};
    }
    r.StartState = StartStateAtEdge(false);
    r.Stream = {LogFrame, LogMouseSame, LogFrame};
    return r;
}

void SetEntry(int slot, const char* name, int32_t points) {
    std::memcpy(HighScoreTable[slot].Name, name, 4);
    HighScoreTable[slot].Points = points;
}

// Inserts an entry as the end of a game does and saves the table with its recording (none
// when `recorded` is false).
void Enter(int slot, const char* name, int32_t points, int64_t date, bool recorded = true,
           const HighScoreEntry* table = nullptr) {
    GameRecording r = RecordingFor(name, points, date, table);
    InsertHighScoreAt(HighScoreTable, slot, {{name[0], name[1], name[2], '\0'}, points});
    ASSERT_EQ(SaveScoresAndReplay(recorded ? &r : nullptr), 0);
}

int64_t DateOfSlot(int slot) {
    GameRecording r;
    std::string error;
    EXPECT_TRUE(LoadReplayForSlot(slot, &r, &error)) << "slot " << slot << ": " << error;
    return r.Date;
}

std::set<std::string> FilesIn(const char* directory) {
    std::set<std::string> names;
    if (DIR* folder = opendir(directory)) {
        while (const dirent* entry = readdir(folder)) {
            if (entry->d_name[0] != '.') {
                names.insert(entry->d_name);
            }
        }
        closedir(folder);
    }
    return names;
}

class ReplaySlotsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetStoredData();
        ResetReplaySlots();
        for (int i = 0; i < HighScoreCount; i++) {
            SetEntry(i, "LOW", 1);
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
    EXPECT_NE(error.find("no recording"), std::string::npos) << error;
}

// Every recording is written once under its own name and never moved: a new entry leaves
// the files of the others as they were, each entry keeps its own game (equal entries too,
// the older above), and the game of the entry that drops out is removed.
TEST_F(ReplaySlotsTest, RecordingsStayPutAndStayWithTheirEntries) {
    for (int i = 0; i < HighScoreCount; i++) {
        Enter(i, "OLD", 800 - 100 * i, 10 + i);
    }
    std::set<std::string> before = FilesIn(ReplayDirName);
    ASSERT_EQ(before.size(), 8u);
    std::string dropped = ReplaySlotFiles[7];
    std::string dropped_bytes = ReadBytes(dropped);
    std::string first_bytes = ReadBytes(ReplaySlotFiles[0]);
    Enter(2, "OLD", 700, 99); // equal to entry 1: placed below it
    for (int i = 0; i < HighScoreCount; i++) {
        EXPECT_EQ(ReplaySlots[i], ReplayOnFile) << i;
    }
    const int64_t expected[] = {10, 11, 99, 12, 13, 14, 15, 16};
    for (int i = 0; i < HighScoreCount; i++) {
        EXPECT_EQ(DateOfSlot(i), expected[i]) << "slot " << i;
    }
    std::set<std::string> after = FilesIn(ReplayDirName);
    EXPECT_EQ(after.size(), 8u);
    EXPECT_EQ(after.count(dropped.substr(std::strlen(ReplayDirName) + 1)), 0u)
        << "the game that left the table is removed";
    for (const std::string& name : before) {
        if (std::string(ReplayDirName) + "/" + name != dropped) {
            EXPECT_EQ(after.count(name), 1u) << name << " was moved";
        }
    }
    EXPECT_EQ(ReadBytes(ReplaySlotFiles[0]), first_bytes) << "never rewritten";
}

// Two equal entries saved within the same second: the later one's date is moved on by a
// second, so the older stays above and each plays its own game; an equal entry without a
// recording above a newer one keeps none (the newer game's table had it above).
TEST_F(ReplaySlotsTest, EqualEntriesKeepTheirOwnGames) {
    Enter(0, "EQU", 500, 50);
    Enter(1, "EQU", 500, 50);
    EXPECT_EQ(DateOfSlot(0), 50);
    EXPECT_EQ(DateOfSlot(1), 51);
    EXPECT_NE(std::string(ReplaySlotFiles[0]), std::string(ReplaySlotFiles[1]));

    ResetStoredData();
    for (int i = 0; i < HighScoreCount; i++) {
        SetEntry(i, "LOW", 1);
    }
    ScratchDir other;
    Enter(0, "EQU", 500, 60, false); // its recording was never written (a full disk)
    HighScoreEntry started[HighScoreCount];
    std::memcpy(started, HighScoreTable, sizeof started);
    Enter(1, "EQU", 500, 70, true, started);
    EXPECT_EQ(ReplaySlots[0], ReplayMissing) << "the upper entry must not play the lower's game";
    EXPECT_EQ(ReplaySlots[1], ReplayOnFile);
    EXPECT_EQ(DateOfSlot(1), 70);
}

// A recording no entry claims and the temporary files that killed saves left (beside the
// table and among the recordings) are removed at the next save; a damaged or unreadable
// file (maybe another version's game), other files and a directory stay.
TEST_F(ReplaySlotsTest, TheNextSaveRemovesWhatNoEntryClaims) {
    Enter(0, "KEP", 900, 1);
    const std::string kept = ReplaySlotFiles[0];
    GameRecording stray = RecordingFor("GON", 400, 2);
    std::string strayBytes = EncodeGameRecording(stray);
    char strayName[32];
    KeptReplayName(strayBytes, strayName, sizeof strayName);
    WriteBytes(std::string(ReplayDirName) + "/" + strayName, strayBytes);
    WriteBytes(std::string(ReplayDirName) + "/" + strayName + ".Ab12Cd", "torn");
    WriteBytes(std::string(ReplayDirName) + "/slot-3.qvr", "damaged");
    WriteBytes(std::string(ReplayDirName) + "/notes.txt", "mine");
    WriteBytes("Quenvarix.his.Zz9Yy8", "torn");
    ASSERT_EQ(mkdir((std::string(ReplayDirName) + "/game-0000000000000000.qvr").c_str(), 0755), 0);
    ASSERT_EQ(SaveScoresAndReplay(nullptr), 0);
    EXPECT_EQ(FilesIn(ReplayDirName),
              (std::set<std::string>{kept.substr(std::strlen(ReplayDirName) + 1),
                                     "game-0000000000000000.qvr", "notes.txt", "slot-3.qvr"}));
    EXPECT_EQ(FilesIn(".").count("Quenvarix.his.Zz9Yy8"), 0u);
    EXPECT_EQ(ReplaySlots[0], ReplayOnFile);
}

// A kept game of an earlier version's naming ("slot-N.qvr", any N) is claimed by its header
// and stays where it is.
TEST_F(ReplaySlotsTest, AnEarlierVersionsSlotFileIsClaimedByItsHeader) {
    ASSERT_EQ(mkdir(ReplayDirName, 0755), 0);
    const std::string bytes = EncodeGameRecording(RecordingFor("OLD", 700, 5));
    WriteBytes(std::string(ReplayDirName) + "/slot-5.qvr", bytes);
    SetEntry(0, "OLD", 700);
    ASSERT_EQ(SaveScoresAndReplay(nullptr), 0);
    EXPECT_EQ(std::string(ReplaySlotFiles[0]), std::string(ReplayDirName) + "/slot-5.qvr");
    EXPECT_EQ(DateOfSlot(0), 5);
    EXPECT_EQ(ReadBytes(std::string(ReplayDirName) + "/slot-5.qvr"), bytes);
}

// The reader of files from outside: what is not a regular file, what is larger than the
// limit (a sparse file too: nothing of it is read) and a link to a device are refused at
// once; a file at the limit is read whole.
TEST_F(ReplaySlotsTest, FilesFromOutsideAreReadWithGuards) {
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    ASSERT_EQ(mkdir("folder", 0755), 0);
    ASSERT_EQ(symlink("/dev/zero", "zeros"), 0);
    int fd = open("sparse", O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, 1L << 30), 0);
    close(fd);
    WriteBytes("limit", std::string(100, 'x'));
    const struct {
        const char* Path;
        FileRead Want;
    } cases[] = {
        {"pipe", FileRead::Refused},   {"folder", FileRead::Refused},
        {"zeros", FileRead::Refused},  {"/dev/null", FileRead::Refused},
        {"sparse", FileRead::Refused}, {"missing", FileRead::Missing},
        {"limit", FileRead::Read},
    };
    for (const auto& c : cases) {
        std::string bytes;
        EXPECT_EQ(ReadFileUpTo(c.Path, 100, &bytes), c.Want) << c.Path;
        EXPECT_EQ(bytes.size(), c.Want == FileRead::Read ? 100u : 0u) << c.Path;
    }
    GameRecording r;
    std::string error;
    EXPECT_FALSE(ReadGameRecordingFile("sparse", &r, &error));
    EXPECT_FALSE(ReadGameRecordingFile("folder", &r, &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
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
