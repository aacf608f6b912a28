// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Checks the settings store from both sides: it writes hand-built bytes to the settings file,
// calls LoadSettings and looks at GameSettings and HighScoreTable, or fills those globals, calls
// SaveSettings and looks at the bytes. The expected bytes are put together here, so a mistake in
// the store's own encoding cannot hide in them. Both globals outlive a test, so the fixture resets
// them, and tests that load repeatedly refill what they compare against. The later tests cover cut
// files, saves that fail and pseudo-random content.
static std::string BigEndian(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; i++) {
        // The cast keeps the low eight bits of each shift, so 900 (0x384) becomes the bytes 00 00
        // 03 84 on any host.
        s[i] = static_cast<char>(v >> (24 - 8 * i));
    }
    return s;
}

// A current-format file: version, six settings, eight entries.
static std::string SettingsFile(const int32_t settings[6], const char* name = "ABC") {
    // Offsets used throughout the tests follow from this order: version at 0, settings at 4, entry
    // i at 28 + 8 * i, 92 bytes in total.
    std::string s = BigEndian(96);
    for (int i = 0; i < 6; i++) {
        s += BigEndian(static_cast<uint32_t>(settings[i]));
    }
    for (int i = 0; i < 8; i++) {
        // Takes exactly four bytes: a three-letter name brings its NUL along, while a four-letter
        // one fills the field with no terminator. A shorter literal would be read past its end.
        s += std::string(name, 4);
        // Scores run from 900 down to 200, all different, so an entry loaded into the wrong place
        // is noticed.
        s += BigEndian(static_cast<uint32_t>(900 - 100 * i));
    }
    return s;
}

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameSettings = DefaultSettings;
        // The table starts zeroed, not with the default scores; a test that wants those calls
        // SetDefaultHighScores itself.
        std::memset(HighScoreTable, 0, sizeof HighScoreTable);
    }
    ScratchDir dir;
};

TEST_F(SettingsTest, SavedFileIsNinetyTwoBigEndianBytes) {
    GameSettings = {1, 0, 1, 0, 1, 0};
    SetDefaultHighScores();
    // A negative score checks the sign bits: -2 must be stored as FF FF FF FE in the last entry,
    // at 28 + 8 * 7 = 84.
    HighScoreTable[7].Points = -2;
    ASSERT_EQ(SaveSettings(), 0);
    std::string bytes = ReadBytes(SettingsFileName);
    ASSERT_EQ(bytes.size(), 92u);
    // The explicit length is needed because the literal starts with NUL bytes; 0x60 is version 96.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\0\0\0\x60", 4));
    EXPECT_EQ(bytes.substr(4, 24), BigEndian(1) + BigEndian(0) + BigEndian(1) + BigEndian(0) +
                                       BigEndian(1) + BigEndian(0));
    EXPECT_EQ(bytes.substr(28, 8), std::string("DXK\0", 4) + BigEndian(8000));
    EXPECT_EQ(bytes.substr(84, 8), std::string("DXK\0", 4) + BigEndian(0xFFFFFFFEu));
}

TEST_F(SettingsTest, RoundTripKeepsEverything) {
    GameSettings = {1, 1, 0, 0, 0, 1};
    for (int i = 0; i < HighScoreCount; i++) {
        // The names include a bracket, a space and a double NUL, and the scores rise down the
        // table, so the memcmp below passes only if nothing is normalised or sorted.
        std::memcpy(HighScoreTable[i].Name, i % 2 ? "Q[ " : "ZZ\0\0", 4);
        HighScoreTable[i].Points = 123456 * (i + 1);
    }
    HighScoreEntry saved[HighScoreCount];
    std::memcpy(saved, HighScoreTable, sizeof saved);
    ASSERT_EQ(SaveSettings(), 0);
    // Wiping both globals first means the values checked below can only come from the file.
    GameSettings = DefaultSettings;
    std::memset(HighScoreTable, 0, sizeof HighScoreTable);
    ASSERT_EQ(LoadSettings(), 0);
    EXPECT_EQ(GameSettings.FullScreen, 1);
    EXPECT_EQ(GameSettings.HiRes, 1);
    EXPECT_EQ(GameSettings.SoundFx, 0);
    EXPECT_EQ(GameSettings.Music, 0);
    EXPECT_EQ(GameSettings.Scrolling, 0);
    EXPECT_EQ(GameSettings.AnimBall, 1);
    EXPECT_EQ(std::memcmp(HighScoreTable, saved, sizeof saved), 0);
}

TEST_F(SettingsTest, MissingFileChangesNothingAndTheFirstSaveCreatesIt) {
    HighScoreTable[0].Points = 77;
    EXPECT_EQ(LoadSettings(), 1);
    EXPECT_EQ(HighScoreTable[0].Points, 77);
    EXPECT_EQ(GameSettings.SoundFx, 1);
    EXPECT_EQ(SaveSettings(), 0);
    EXPECT_EQ(ReadBytes(SettingsFileName).size(), 92u);
}

TEST_F(SettingsTest, OnlyMusicScrollingAndAnimBallAreClamped) {
    // In file order: FullScreen, HiRes, SoundFx, Music, Scrolling, AnimBall. Music 5 and Scrolling
    // 7 come down to 1, while SoundFx 5 stays.
    const int32_t stored[6] = {2, -3, 5, 5, 7, -1};
    WriteBytes(SettingsFileName, SettingsFile(stored));
    ASSERT_EQ(LoadSettings(), 0);
    EXPECT_EQ(GameSettings.FullScreen, 2);
    EXPECT_EQ(GameSettings.HiRes, -3);
    EXPECT_EQ(GameSettings.SoundFx, 5);
    EXPECT_EQ(GameSettings.Music, 1);
    EXPECT_EQ(GameSettings.Scrolling, 1);
    EXPECT_EQ(GameSettings.AnimBall, -1); // negatives are never raised
}

TEST_F(SettingsTest, SmallVersionMeansATableOnlyFile) {
    // Four zero bytes: entry 0 has an empty name and its points are bytes 4-7.
    std::string table = std::string("\0\0\0\0", 4) + BigEndian(4321);
    for (int i = 1; i < 8; i++) {
        table += std::string("OLD\0", 4) + BigEndian(100 * i);
    }
    // The 64 table bytes are padded to 92, the size of a current file, so the length cannot tell
    // the two formats apart; only the first four bytes can.
    WriteBytes(SettingsFileName, table + std::string(28, 'x'));
    GameSettings.Music = 0;
    ASSERT_EQ(LoadSettings(), 0);
    EXPECT_EQ(HighScoreTable[0].Name[0], '\0');
    EXPECT_EQ(HighScoreTable[0].Points, 4321);
    EXPECT_EQ(std::string(HighScoreTable[7].Name, 4), std::string("OLD\0", 4));
    EXPECT_EQ(HighScoreTable[7].Points, 700);
    EXPECT_EQ(GameSettings.Music, 0); // the settings are left alone
    EXPECT_EQ(GameSettings.SoundFx, 1);
}

TEST_F(SettingsTest, VersionsAboveNinetyFourHoldSettings) {
    // 95 is the lowest version with settings. 0x80000000 would be negative as a signed number, so
    // the comparison has to be unsigned.
    for (uint32_t version : {95u, 96u, 0x80000000u}) {
        GameSettings = DefaultSettings;
        const int32_t stored[6] = {1, 1, 0, 0, 0, 0};
        std::string file = SettingsFile(stored);
        file.replace(0, 4, BigEndian(version));
        WriteBytes(SettingsFileName, file);
        ASSERT_EQ(LoadSettings(), 0);
        EXPECT_EQ(GameSettings.HiRes, 1) << version;
        EXPECT_EQ(HighScoreTable[0].Points, 900) << version;
    }
}

TEST_F(SettingsTest, ShortFilesAreReadAsFarAsTheyGo) {
    const int32_t stored[6] = {1, 1, 0, 0, 0, 0};
    const std::string full = SettingsFile(stored, "XYZ");
    // The cuts fall inside the version, a setting, a name and a score, and also exactly on field
    // ends such as 4 and 28.
    for (int length : {0, 2, 4, 6, 17, 28, 31, 34, 38, 45, 91}) {
        GameSettings = DefaultSettings;
        for (int i = 0; i < HighScoreCount; i++) {
            std::memcpy(HighScoreTable[i].Name, "old", 4);
            // Four different bytes show which part of a score was left from before the load.
            HighScoreTable[i].Points = 0x01020304;
        }
        WriteBytes(SettingsFileName, full.substr(0, length));
        ASSERT_EQ(LoadSettings(), 0) << length;
        // Each settings field is from the file only if its four bytes are all there.
        EXPECT_EQ(GameSettings.HiRes, length >= 12 ? 1 : 0) << length;
        EXPECT_EQ(GameSettings.SoundFx, length >= 16 ? 0 : 1) << length;
        for (int i = 0; i < HighScoreCount; i++) {
            int nameAt = 28 + 8 * i;
            for (int b = 0; b < 4; b++) {
                // Under four bytes there is no version, and nothing is taken.
                bool fromFile = length >= 4 && nameAt + b < length;
                char expected = fromFile ? full[nameAt + b] : "old"[b];
                ASSERT_EQ(HighScoreTable[i].Name[b], expected) << length << " entry " << i;
            }
            int pointsAt = nameAt + 4;
            int32_t points = HighScoreTable[i].Points;
            if (pointsAt + 4 <= length) {
                EXPECT_EQ(points, 900 - 100 * i) << length;
            } else if (pointsAt >= length || length < 4) {
                EXPECT_EQ(points, 0x01020304) << length;
            } else {
                // A cut field takes the bytes present as its most significant ones.
                int present = length - pointsAt;
                // At length 34, entry 0 has two score bytes: the mask is 0xFFFF0000, 900 gives 0
                // there and the old low half stays, so 0x00000304 is expected. Here present is 1
                // to 3, which keeps the shift below 32, where it would be undefined.
                uint32_t mask = 0xFFFFFFFFu << (32 - 8 * present);
                uint32_t expected =
                    (static_cast<uint32_t>(900 - 100 * i) & mask) | (0x01020304u & ~mask);
                EXPECT_EQ(static_cast<uint32_t>(points), expected) << length;
            }
        }
    }
}

TEST_F(SettingsTest, FileCutAfterThirtyEightBytes) {
    const int32_t stored[6] = {0, 1, 1, 0, 1, 0};
    // 38 is 28 + 8 + 2: entry 0 is whole and entry 1 gets only "AB", which over "old" makes "ABd".
    WriteBytes(SettingsFileName, SettingsFile(stored, "ABC").substr(0, 38));
    for (int i = 0; i < HighScoreCount; i++) {
        std::memcpy(HighScoreTable[i].Name, "old", 4);
        HighScoreTable[i].Points = 5;
    }
    ASSERT_EQ(LoadSettings(), 0);
    EXPECT_EQ(GameSettings.HiRes, 1);
    EXPECT_EQ(GameSettings.Music, 0);
    EXPECT_EQ(std::string(HighScoreTable[0].Name, 4), std::string("ABC\0", 4));
    EXPECT_EQ(HighScoreTable[0].Points, 900);
    EXPECT_EQ(std::string(HighScoreTable[1].Name, 4), std::string("ABd\0", 4));
    EXPECT_EQ(HighScoreTable[1].Points, 5);
    EXPECT_EQ(std::string(HighScoreTable[2].Name, 4), std::string("old\0", 4));
}

TEST_F(SettingsTest, ANameWithoutNulIsNeverReadPastItsFourBytes) {
    const int32_t stored[6] = {0, 0, 1, 1, 1, 1};
    WriteBytes(SettingsFileName, SettingsFile(stored, "WXYZ"));
    ASSERT_EQ(LoadSettings(), 0);
    // Four characters plus the terminator that the stored field lacks.
    char name[5];
    HighScoreName(HighScoreTable[0], name);
    EXPECT_STREQ(name, "WXYZ");
    EXPECT_EQ(HighScoreTable[0].Points, 900);
}

// The names in the current directory other than the settings file and its lock file.
static std::vector<std::string> OtherFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        std::string name = entry.path().filename().string();
        // The lock file stays after a successful save, so it does not count as a leftover.
        if (name != SettingsFileName && name != "Quenvarix.his.lock") {
            names.push_back(name);
        }
    }
    return names;
}

// Each way a save can fail: the directory is read-only, no file can be opened, the disk
// fills up while writing. The old file must survive every one, with nothing left beside.
TEST_F(SettingsTest, FailedSaveLeavesTheOldFileIntact) {
    enum Failure { ReadOnlyDirectory, NoFileDescriptors, DiskFull };
    for (Failure failure : {ReadOnlyDirectory, NoFileDescriptors, DiskFull}) {
        if (failure == ReadOnlyDirectory && geteuid() == 0) {
            continue; // root writes through directory permissions
        }
        // Each round first saves a good file, then changes the globals, so even a partly written
        // new file would differ from the old bytes.
        GameSettings.HiRes = 1;
        ASSERT_EQ(SaveSettings(), 0);
        const std::string before = ReadBytes(SettingsFileName);
        GameSettings.HiRes = 0;
        HighScoreTable[0].Points = 31337;

        int result = 0;
        if (failure == ReadOnlyDirectory) {
            chmod(dir.Path.c_str(), 0555);
            result = SaveSettings();
            // Write permission must be back before the next round makes its good save.
            chmod(dir.Path.c_str(), 0755);
        } else if (failure == NoFileDescriptors) {
            struct rlimit old;
            getrlimit(RLIMIT_NOFILE, &old);
            struct rlimit none = old;
            // Only the soft limit drops, so it can be raised again without privileges. That has to
            // happen before ReadBytes, which needs a descriptor.
            none.rlim_cur = 0;
            setrlimit(RLIMIT_NOFILE, &none);
            result = SaveSettings();
            setrlimit(RLIMIT_NOFILE, &old);
        } else {
            struct rlimit old;
            getrlimit(RLIMIT_FSIZE, &old);
            struct rlimit small = old;
            // 40 is less than the 92 bytes of a file, so writing fails partway through.
            small.rlim_cur = 40;
            // Passing the size limit raises SIGXFSZ, which ends the process by default; when
            // ignored, the write returns an error instead.
            signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &small);
            result = SaveSettings();
            setrlimit(RLIMIT_FSIZE, &old);
            signal(SIGXFSZ, SIG_DFL);
        }
        EXPECT_EQ(result, 1) << failure;
        EXPECT_EQ(ReadBytes(SettingsFileName), before) << failure;
        EXPECT_EQ(OtherFiles(), std::vector<std::string>{}) << failure;
    }
}

// Files of any length and content load without reading out of bounds (the sanitizer
// build checks the reads); the clamped options stay within their range.
TEST_F(SettingsTest, AnyBytesLoadSafely) {
    // A fixed seed produces the same 300 files on each run, so a failure can be repeated.
    uint32_t seed = 12345;
    for (int file = 0; file < 300; file++) {
        seed = seed * 1103515245u + 12345u;
        // Lengths are 0 to 199, on both sides of the 92-byte format.
        int length = static_cast<int>(seed >> 16) % 200;
        std::string bytes(length, '\0');
        for (char& b : bytes) {
            seed = seed * 1103515245u + 12345u;
            b = static_cast<char>(seed >> 24);
        }
        // Without the length test, replace would grow a shorter file to four bytes and lose the
        // case of a cut version.
        if (file % 3 == 0 && length >= 4) {
            bytes.replace(0, 4, BigEndian(96)); // exercise the settings branch often
        }
        WriteBytes(SettingsFileName, bytes);
        GameSettings = DefaultSettings;
        ASSERT_EQ(LoadSettings(), 0);
        // Only upper bounds are checked, since negative values load unchanged.
        EXPECT_LE(GameSettings.Music, 1);
        EXPECT_LE(GameSettings.Scrolling, 1);
        EXPECT_LE(GameSettings.AnimBall, 1);
        char name[5];
        HighScoreName(HighScoreTable[file % 8], name);
        EXPECT_LE(std::strlen(name), 4u);
    }
}
