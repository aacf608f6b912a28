// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The settings file shared and misplaced: two copies of the game saving into one
// directory, files that cannot be read, a file reached through a symbolic link.
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string BigEndian(int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    std::string s(4, '\0');
    for (int i = 0; i < 4; i++) {
        s[i] = static_cast<char>(v >> (24 - 8 * i));
    }
    return s;
}

struct Entry {
    const char* Name;
    int32_t Points;
};

// A 92-byte file: version 96, six options, the eight entries.
std::string FileOf(const int32_t (&options)[6], const std::vector<Entry>& table) {
    std::string s = BigEndian(96);
    for (int32_t option : options) {
        s += BigEndian(option);
    }
    for (const Entry& e : table) {
        s += std::string(e.Name, 3) + '\0' + BigEndian(e.Points);
    }
    return s;
}

const int32_t Defaults[6] = {0, 0, 1, 1, 1, 1};
const int32_t MyOptions[6] = {1, 0, 1, 0, 1, 1};
const std::vector<Entry> DefaultTable = {{"DXK", 8000}, {"DXK", 7000}, {"DXK", 6000},
                                         {"DXK", 5000}, {"DXK", 4000}, {"DXK", 3000},
                                         {"DXK", 2000}, {"DXK", 1000}};

// The game's insertion rule: above the first entry the score beats.
void AddEntry(const char* name, int32_t points) {
    for (int slot = 0; slot < HighScoreCount; slot++) {
        if (points > HighScoreTable[slot].Points) {
            for (int j = HighScoreCount - 1; j > slot; j--) {
                HighScoreTable[j] = HighScoreTable[j - 1];
            }
            std::memcpy(HighScoreTable[slot].Name, name, 3);
            HighScoreTable[slot].Name[3] = '\0';
            HighScoreTable[slot].Points = points;
            return;
        }
    }
}

std::vector<std::string> FilesIn(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class SettingsSharingTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetStoredData(); }
    ScratchDir dir;
};

// This copy loaded the default table and added LOW 4000; meanwhile the file changed (or
// went). Its save inserts what it added into the file's table, an equal score below.
TEST_F(SettingsSharingTest, ASaveMergesThisCopysEntriesIntoTheTableOnDisk) {
    struct Case {
        const char* What;
        std::string OnDisk; // empty: the file was removed
        std::vector<Entry> Expected;
    } cases[] = {
        {"another copy added QBC 4000",
         FileOf(Defaults, {{"DXK", 8000},
                           {"DXK", 7000},
                           {"DXK", 6000},
                           {"DXK", 5000},
                           {"DXK", 4000},
                           {"QBC", 4000},
                           {"DXK", 3000},
                           {"DXK", 2000}}),
         {{"DXK", 8000},
          {"DXK", 7000},
          {"DXK", 6000},
          {"DXK", 5000},
          {"DXK", 4000},
          {"QBC", 4000},
          {"LOW", 4000},
          {"DXK", 3000}}},
        {"another copy filled the table above it",
         FileOf(Defaults, {{"TOP", 9000},
                           {"TOP", 9000},
                           {"TOP", 9000},
                           {"TOP", 9000},
                           {"TOP", 9000},
                           {"TOP", 9000},
                           {"TOP", 9000},
                           {"TOP", 4000}}),
         {{"TOP", 9000},
          {"TOP", 9000},
          {"TOP", 9000},
          {"TOP", 9000},
          {"TOP", 9000},
          {"TOP", 9000},
          {"TOP", 9000},
          {"TOP", 4000}}},
        {"the file was removed",
         "",
         {{"DXK", 8000},
          {"DXK", 7000},
          {"DXK", 6000},
          {"DXK", 5000},
          {"DXK", 4000},
          {"LOW", 4000},
          {"DXK", 3000},
          {"DXK", 2000}}},
    };
    for (const Case& c : cases) {
        ResetStoredData();
        WriteBytes(SettingsFileName, FileOf(Defaults, DefaultTable));
        ASSERT_EQ(LoadSettings(), 0);
        AddEntry("LOW", 4000);
        std::memcpy(&GameSettings, MyOptions, sizeof MyOptions);
        if (c.OnDisk.empty()) {
            unlink(SettingsFileName);
        } else {
            WriteBytes(SettingsFileName, c.OnDisk);
        }
        ASSERT_EQ(SaveSettings(), 0) << c.What;
        const std::string expected = FileOf(MyOptions, c.Expected);
        EXPECT_EQ(ReadBytes(SettingsFileName), expected) << c.What;
        // The merged table is what the copy shows from now on, and a second save keeps it.
        ASSERT_EQ(SaveSettings(), 0);
        EXPECT_EQ(ReadBytes(SettingsFileName), expected) << c.What;
    }
}

// Copies of the game saving at the same moment, each with an entry of its own, several
// times over: every save takes its turn under the lock, no entry is lost, and no
// temporary file is left (scripts/save-trials.sh runs 200 trials with the real binary).
TEST_F(SettingsSharingTest, SimultaneousSavesFromManyCopiesKeepEveryEntry) {
    constexpr int Copies = 6;
    for (int trial = 0; trial < 5; trial++) {
        WriteBytes(SettingsFileName, FileOf(Defaults, DefaultTable));
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::vector<pid_t> children;
        for (int copy = 0; copy < Copies; copy++) {
            pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                close(start[1]);
                ResetStoredData();
                LoadSettings();
                char name[4] = {'C', static_cast<char>('0' + copy), 'P', '\0'};
                AddEntry(name, 9000 + copy);
                char go;
                if (read(start[0], &go, 1) != 0) { // waits until every copy is ready
                    _exit(3);
                }
                _exit(SaveSettings());
            }
            children.push_back(pid);
        }
        close(start[0]);
        close(start[1]); // all copies save at once
        for (pid_t pid : children) {
            int status = 0;
            waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << trial;
        }
        std::vector<Entry> expected = {{"C5P", 9005}, {"C4P", 9004}, {"C3P", 9003}, {"C2P", 9002},
                                       {"C1P", 9001}, {"C0P", 9000}, {"DXK", 8000}, {"DXK", 7000}};
        EXPECT_EQ(ReadBytes(SettingsFileName), FileOf(Defaults, expected)) << trial;
        EXPECT_EQ(FilesIn("."), (std::vector<std::string>{"Quenvarix.his", "Quenvarix.his.lock"}))
            << trial;
    }
}

// A settings file that exists but cannot be read loads as the defaults; the first save
// keeps it as Quenvarix.his.unreadable, says so once, and a later one keeps that first.
TEST_F(SettingsSharingTest, AFileThatCannotBeReadIsKeptBesideTheNewOne) {
    enum Kind { Directory, NamedPipe, NoPermission };
    for (Kind kind : {Directory, NamedPipe, NoPermission}) {
        if (kind == NoPermission && geteuid() == 0) {
            continue; // root reads any file
        }
        std::filesystem::remove_all(SettingsFileName);
        std::filesystem::remove_all("Quenvarix.his.unreadable");
        if (kind == Directory) {
            mkdir(SettingsFileName, 0755);
        } else if (kind == NamedPipe) {
            mkfifo(SettingsFileName, 0644); // must not block the load
        } else {
            WriteBytes(SettingsFileName, FileOf(MyOptions, DefaultTable));
            chmod(SettingsFileName, 0);
        }
        ResetStoredData();
        EXPECT_EQ(LoadSettings(), 1) << kind;
        EXPECT_EQ(GameSettings.SoundFx, 1) << kind;
        SetDefaultHighScores();
        testing::internal::CaptureStderr();
        ASSERT_EQ(SaveSettings(), 0) << kind;
        ASSERT_EQ(SaveSettings(), 0) << kind;
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "Quenvarix.his could not be read; kept as Quenvarix.his.unreadable\n");
        EXPECT_EQ(ReadBytes(SettingsFileName), FileOf(Defaults, DefaultTable)) << kind;
        struct stat kept;
        ASSERT_EQ(lstat("Quenvarix.his.unreadable", &kept), 0) << kind;
        EXPECT_EQ(kind == Directory   ? S_ISDIR(kept.st_mode)
                  : kind == NamedPipe ? S_ISFIFO(kept.st_mode)
                                      : S_ISREG(kept.st_mode) && kept.st_size == 92,
                  true)
            << kind;
    }
    // A second unreadable file is replaced; the first one kept stays as it was.
    std::filesystem::remove(SettingsFileName);
    mkfifo(SettingsFileName, 0644);
    ASSERT_EQ(SaveSettings(), 0);
    struct stat kept;
    ASSERT_EQ(lstat("Quenvarix.his.unreadable", &kept), 0);
    EXPECT_TRUE(S_ISFIFO(kept.st_mode));
    EXPECT_EQ(ReadBytes(SettingsFileName).size(), 92u);
}

// A settings file that is a link (into a synced folder, say) stays a link: the save
// replaces the file it leads to, through a temporary file in that file's directory.
TEST_F(SettingsSharingTest, ASaveThroughASymbolicLinkReplacesItsTarget) {
    mkdir("synced", 0755);
    struct Case {
        const char* What;
        const char* Link;
        bool TargetExists;
    } cases[] = {{"relative link", "synced/real.his", true},
                 {"link to a link", "hop.his", true},
                 {"link to a file not made yet", "synced/new.his", false}};
    ASSERT_EQ(symlink("synced/real.his", "hop.his"), 0);
    for (const Case& c : cases) {
        std::filesystem::remove(SettingsFileName);
        std::string target = std::string(c.Link) == "hop.his" ? "synced/real.his" : c.Link;
        std::filesystem::remove(target);
        if (c.TargetExists) {
            WriteBytes(target, FileOf(Defaults, DefaultTable));
        }
        ASSERT_EQ(symlink(c.Link, SettingsFileName), 0);
        ResetStoredData();
        EXPECT_EQ(LoadSettings(), c.TargetExists ? 0 : 1) << c.What;
        SetDefaultHighScores();
        AddEntry("LNK", 6500);
        ASSERT_EQ(SaveSettings(), 0) << c.What;
        struct stat info;
        ASSERT_EQ(lstat(SettingsFileName, &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << c.What;
        EXPECT_EQ(ReadBytes(target).substr(28 + 16, 8), std::string("LNK\0", 4) + BigEndian(6500))
            << c.What;
        for (const std::string& name : FilesIn("synced")) {
            EXPECT_TRUE(name == "real.his" || name == "new.his" || name.ends_with(".his.lock"))
                << c.What << ": " << name;
        }
    }
}

} // namespace
