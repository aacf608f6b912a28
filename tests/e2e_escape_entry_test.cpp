// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// A game ended with Escape, in either form, still keeps a score that enters the table:
// replays of whole sittings through the real program, from a table whose lower entries
// are low enough for one brick to beat.
#include "game/game_state.h"
#include "store/settings.h"
#include "tests/e2e_support.h"
#include "tests/support/fixture.h"
#include "tools/replay/player.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// A settings file beside the test: the entries run from 90000 and 20000 down to 6 and 1.
std::string WriteLowTable() {
    unsigned char data[SettingsFileSize] = {};
    auto put = [&data](int at, int32_t value) {
        for (int i = 0; i < 4; i++) {
            data[at + i] = static_cast<unsigned char>(static_cast<uint32_t>(value) >> (24 - 8 * i));
        }
    };
    put(0, SettingsFileVersion);
    const int32_t points[HighScoreCount] = {90000, 20000, 6, 5, 4, 3, 2, 1};
    for (int i = 0; i < HighScoreCount; i++) {
        std::memcpy(data + 28 + 8 * i, "LOW", 4);
        put(32 + 8 * i, points[i]);
    }
    std::ofstream("low.his", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), sizeof data);
    return "low.his";
}

// START, then the pointer sweeping at half a pixel a frame so that the paddle is never
// where the ball comes down: the first serve breaks a brick at frame 185, the paddle
// explodes at 288, and the second serve waits on the paddle from about frame 312 to 362.
// Escape at `escapeFrame`; should a naming follow, Escape 3 frames later ends it ("A.."),
// and a click 7 frames after that skips the table. 50 frames later the window is closed.
std::string Sitting(int escapeFrame) {
    const int frames = escapeFrame + 60;
    std::string script = "settings 0 0 1 0 1 1\nseed 1999\nframes " + std::to_string(frames) +
                         "\n0 move 120 184\n2 click\n";
    for (int f = 10; f < escapeFrame; f++) {
        script += std::to_string(f) + " mouse " + std::to_string(16 + f / 2 % 176) + " 150\n";
    }
    // The pointer on "A" (x 132-135), which the naming's first event other than a key
    // press (the key's release) shows.
    script += std::to_string(escapeFrame) + " mouse 133 150\n";
    script += std::to_string(escapeFrame) + " key escape\n";
    script += std::to_string(escapeFrame + 3) + " key escape\n";
    script += std::to_string(escapeFrame + 10) + " click\n";
    return script;
}

struct EscapeRun {
    ReplayResult Result;
    std::string File; // the settings file as the program left it
};

EscapeRun Replay(const std::string& script, bool demo = false) {
    ContentScratchDir dir;
    std::string text = script;
    if (demo) {
        text = "settings 0 0 1 0 1 1\nseed 1999\nframes 2000\n";
    }
    ReplayOptions options;
    options.ScoresFile = WriteLowTable();
    // Moved in: GCC 12 warns falsely (-Wrestrict) on this literal assigned in a Release build.
    options.WorkDir = std::string(".");
    EscapeRun run;
    EXPECT_TRUE(RunReplay(RecordingFromScript(text), options, &run.Result)) << run.Result.Failure;
    run.File = ReadBytes(SettingsFileName);
    return run;
}

std::string EntryInFile(const std::string& file, int slot) {
    return file.substr(28 + 8 * slot, 8);
}

} // namespace

// Escape one brick into the game, the ball in flight: the naming, the table display, the
// save, and then the title, where the window is closed; the panel shows the title's
// figures again.
TEST(EscapeEntry, EscapeDuringPlayNamesAndSavesAQualifyingScoreThenShowsTheTitle) {
    const EscapeRun run = Replay(Sitting(200));
    EXPECT_EQ(run.Result.ExitStatus, 0);
    EXPECT_EQ(GameState.Lives, 5);
    EXPECT_EQ(GameState.Score, 0) << "the panel's score put back";
    EXPECT_EQ(HighScoreTable[2].Points, 10);
    EXPECT_EQ(std::string(HighScoreTable[2].Name, 4), std::string("A..\0", 4));
    EXPECT_EQ(EntryInFile(run.File, 2), std::string("A..\0\0\0\0\x0a", 8));
    EXPECT_EQ(EntryInFile(run.File, 3), std::string("LOW\0\0\0\0\x06", 8));
    // The recording ran out on the title: its close request ended the program.
    EXPECT_GE(run.Result.Frames, 200 + 60);
}

// Escape while the second serve waits on the paddle ends the program, but after the
// naming and the save.
TEST(EscapeEntry, EscapeWhileTheBallWaitsNamesAndSavesAQualifyingScoreThenEnds) {
    const EscapeRun run = Replay(Sitting(330));
    EXPECT_EQ(run.Result.ExitStatus, 0);
    EXPECT_LT(run.Result.Frames, 330 + 60) << "the program ended by itself";
    EXPECT_EQ(GameState.Lives, 4) << "the Escape came after the lost life";
    EXPECT_GT(GameState.LaunchTimer, 0) << "and while the ball waited";
    EXPECT_EQ(EntryInFile(run.File, 2), std::string("A..\0\0\0\0\x0a", 8));
    EXPECT_EQ(EntryInFile(run.File, 7), std::string("LOW\0\0\0\0\x02", 8));
}

// Neither a score that does not enter nor a demo's score touches the table.
TEST(EscapeEntry, ANonQualifyingScoreOrADemoChangesNothing) {
    const EscapeRun early = Replay(Sitting(100)); // Escape before the first brick
    EXPECT_EQ(early.Result.ExitStatus, 0);
    EXPECT_EQ(HighScoreTable[2].Points, 6);
    EXPECT_EQ(EntryInFile(early.File, 2), std::string("LOW\0\0\0\0\x06", 8));

    // Idle on the title: the demo from frame 900 to its end, the title again, then a close.
    const EscapeRun demo = Replay("", true);
    EXPECT_EQ(demo.Result.ExitStatus, 0);
    for (int i = 2; i < HighScoreCount; i++) {
        EXPECT_EQ(std::string(HighScoreTable[i].Name, 4), std::string("LOW\0", 4)) << i;
    }
    EXPECT_EQ(EntryInFile(demo.File, 2), std::string("LOW\0\0\0\0\x06", 8));
}
