// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/game_state.h"
#include "gfx/screen.h"
#include "harness/frame_watch.h"
#include "harness/script.h"
#include "platform/input_log.h"
#include "platform/pacer.h"
#include "shell/front_end.h"
#include "shell/outer_loop.h"
#include "shell/replay_playback.h"
#include "shell/reset_all.h"
#include "shell/startup.h"
#include "store/replay_files.h"
#include "store/settings.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_bytes.h"
#include "tools/replay/player.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string BigEndian(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    return {static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8),
            static_cast<char>(u)};
}

// A settings file with the default options and these eight entries.
std::string SettingsFile(const char* const names[8], const int32_t points[8]) {
    std::string bytes = BigEndian(96);
    for (int32_t option : {0, 0, 1, 1, 1, 1}) {
        bytes += BigEndian(option);
    }
    for (int i = 0; i < 8; i++) {
        bytes += std::string(names[i], 3) + '\0' + BigEndian(points[i]);
    }
    return bytes;
}

const char* const Names[8] = {"TOP", "TWO", "LOW", "LOX", "LOY", "LOZ", "TIN", "ONE"};
const int32_t Points[8] = {90000, 20000, 15, 12, 9, 6, 3, 1};

// The state checksums of the frames of a recorded or replayed game, from the frame watch,
// and the frames ended before its first one.
struct GameFrames {
    int StartFrame = -1;
    std::vector<uint64_t> States;
};

// Starts collecting into `into`; with null, the collection so far lands there.
void CollectGameFrames(GameFrames* into) {
    static GameFrames* collecting = nullptr;
    if (collecting) {
        collecting->StartFrame = FrameWatch.GameStartFrame;
        collecting->States = FrameWatch.GameStates;
    }
    FrameWatch.GameStates.clear();
    FrameWatch.GameStartFrame = -1;
    FrameWatch.TakeGameStates = into != nullptr;
    collecting = into;
}

struct Sound {
    int Frame; // frames presented since the game's start
    std::string Call, Name;
    bool operator==(const Sound&) const = default;
};

// The audio calls of a game's frames.
std::vector<Sound> SoundsOf(const GameFrames& game) {
    std::vector<Sound> out;
    for (const AudioCall& a : Script.Audio) {
        int frame = a.Frame - game.StartFrame;
        if (frame >= 0 && frame < static_cast<int>(game.States.size())) {
            out.push_back({frame, std::string(a.Call), std::string(a.Name)});
        }
    }
    return out;
}

// The state checksums the recording holds, and where the first one lies in its log.
int Checkpoints(const GameRecording& r, size_t* firstAt = nullptr) {
    int count = 0;
    size_t at = 0;
    InputLogItem item;
    while (true) {
        size_t itemAt = at;
        if (!ReadInputLogItem(r.Stream.data(), r.Stream.size(), &at, &item)) {
            return count;
        }
        if (item.Tag == LogCheckpoint && count++ == 0 && firstAt) {
            *firstAt = itemAt;
        }
    }
}

class KeptGameTest : public ::testing::Test {
  protected:
    // START, then a game lost on purpose with the pointer sweeping (as in the session
    // test: five serves missed, a few bricks broken), a pause with P on the way and frames
    // that take some work, the name "ABC", the table's 250 frames and the save; the score
    // enters at slot 2.
    void PlayAndKeepAGame() {
        QueueTheGame();
        const int letters[] = {133, 137, 141};
        for (int i = 0; i < 3; i++) {
            ScriptMouseAtFrame(naming + 10 * i, letters[i], 150);
            ScriptQueueEventAtFrame(naming + 10 * i, ScriptMotionEvent());
            ScriptQueueEventAtFrame(naming + 10 * i + 5, ScriptClickEvent());
        }
        Script.StopAtFrame = naming + 25 + 250 + 20;
        CollectGameFrames(&Played);
        try {
            RunOuterLoop();
            FAIL() << "the program ended by itself";
        } catch (const ScriptStopped&) {
        }
        CollectGameFrames(nullptr);
        Score = HighScoreTable[2].Points;
        ASSERT_EQ(std::string(HighScoreTable[2].Name, 4), std::string("ABC\0", 4));
        ASSERT_GE(Score, 50);
        ASSERT_GT(Played.States.size(), 500u);
        Script.StopAtFrame = 0;
    }

    // The settings file, start-up, and the game's input up to the naming at frame 3000.
    void QueueTheGame() {
        WriteBytes("Quenvarix.his", SettingsFile(Names, Points));
        ASSERT_EQ(StartUp(), 0);
        ScriptMouseAtFrame(0, 120, 184);
        ScriptQueueEventAtFrame(2, ScriptClickEvent());
        for (int frame = 10; frame < naming; frame++) {
            ScriptMouseAtFrame(frame, 16 + frame / 2 % 176, 150);
        }
        // P, and P again 1.5 s into the pause (which presents no frames), then the
        // pointer leaves the window for a while.
        ScriptQueueEventAtFrame(400, ScriptKeyEvent(SDLK_p));
        Script.Events.push_back({400 * FrameSlotMs + 1500, 400, ScriptKeyEvent(SDLK_p)});
        ScriptFocusAtFrame(600, SDL_APPINPUTFOCUS | SDL_APPACTIVE);
        ScriptFocusAtFrame(650, FullFocus);
        Script.TicksPerFrame = 3;
    }

    static constexpr int naming = 3000;
    ContentScratchDir dir;
    GameFrames Played;
    int32_t Score = 0;
};

} // namespace

// The game is kept with its entry, and played back through the real loops it gives the
// same state checksum after every frame, the same sounds at the same frames, and ends
// where the game ended; the table and the settings file are as they were.
TEST_F(KeptGameTest, AKeptGameReplaysFrameForFrame) {
    PlayAndKeepAGame();
    ASSERT_EQ(ReplaySlots[2], ReplayOnFile);
    for (int slot : {0, 1, 3, 4, 5, 6, 7}) {
        EXPECT_EQ(ReplaySlots[slot], ReplayMissing) << slot;
    }
    GameRecording recording;
    std::string error;
    ASSERT_TRUE(LoadReplayForSlot(2, &recording, &error)) << error;
    EXPECT_EQ(recording.Points, Score);
    EXPECT_EQ(recording.Date, Script.CalendarTime);
    EXPECT_EQ(recording.Table[2].Points, 15) << "the table as it was when the game began";
    const std::string settingsBefore = ReadBytes("Quenvarix.his");

    const std::vector<Sound> playedSounds = SoundsOf(Played);
    GameFrames replayed;
    CollectGameFrames(&replayed);
    EXPECT_EQ(PlayGameRecording(recording), ReplayWatched);
    CollectGameFrames(nullptr);

    ASSERT_EQ(replayed.States.size(), Played.States.size());
    for (size_t k = 0; k < Played.States.size(); k++) {
        ASSERT_EQ(replayed.States[k], Played.States[k]) << "frame " << k << " of the game";
    }
    EXPECT_GT(playedSounds.size(), 5u);
    EXPECT_EQ(SoundsOf(replayed), playedSounds);
    int pauses = 0;
    for (const Sound& sound : playedSounds) {
        pauses += sound.Call == "PauseMusic";
    }
    EXPECT_EQ(pauses, 2) << "the P pause and the focus pause are in the game";
    EXPECT_GE(Checkpoints(recording), static_cast<int>(Played.States.size()) / 60);
    EXPECT_EQ(ReadBytes("Quenvarix.his"), settingsBefore);
    EXPECT_EQ(HighScoreTable[2].Points, Score);
    EXPECT_EQ(InputLog.Mode, InputLogIdle);
}

namespace {

// A key in the front end's idle cycle: the outer loop runs `frames` frames from the
// title with the key pressed at frame 10.
void PressKeyOnTheTitle(SDLKey key, int frames) {
    const int start = Script.Frame;
    ScriptQueueEventAtFrame(start + 10, ScriptKeyEvent(key));
    Script.StopAtFrame = start + frames;
    try {
        RunOuterLoop();
        FAIL() << "the program ended by itself";
    } catch (const ScriptStopped&) {
    }
    Script.StopAtFrame = 0;
}

std::string FileOfSlot(int slot) {
    return ReplaySlotFiles[slot];
}

} // namespace

// Key 3 on the title plays entry 3's game in full ("REPLAY" in the banner), and the front
// end is back afterwards with the table and the settings file as they were.
TEST_F(KeptGameTest, KeyThreeOnTheTitleWatchesTheGameOfEntryThree) {
    PlayAndKeepAGame();
    const std::string settingsBefore = ReadBytes("Quenvarix.his");
    GameFrames replayed;
    CollectGameFrames(&replayed);
    PressKeyOnTheTitle(SDLK_3, static_cast<int>(Played.States.size()) + 200);
    CollectGameFrames(nullptr);
    EXPECT_EQ(replayed.States, Played.States);
    EXPECT_EQ(ReadBytes("Quenvarix.his"), settingsBefore);
    EXPECT_EQ(HighScoreTable[2].Points, Score);
    EXPECT_EQ(ReplaySlots[2], ReplayOnFile);
    EXPECT_EQ(GameState.Score, Score) << "the title shows the last game's score again";
    EXPECT_EQ(ReplayShown, 0);
}

// A key or a click during the replay ends it; the front end comes back.
TEST_F(KeptGameTest, AKeyDuringTheReplayEndsIt) {
    PlayAndKeepAGame();
    GameFrames replayed;
    CollectGameFrames(&replayed);
    ScriptQueueEventAtFrame(Script.Frame + 300, ScriptClickEvent());
    PressKeyOnTheTitle(SDLK_3, 600);
    CollectGameFrames(nullptr);
    ASSERT_GT(replayed.States.size(), 200u);
    ASSERT_LT(replayed.States.size(), 320u);
    EXPECT_TRUE(std::equal(replayed.States.begin(), replayed.States.end(), Played.States.begin()));
    EXPECT_EQ(ReplaySlots[2], ReplayOnFile);
    EXPECT_EQ(InputLog.Mode, InputLogIdle);
}

// Damaged or foreign recordings: the key shows the table with "NO REPLAY" for the table
// page's time (its release and the pointer moving do not take it away) and nothing else
// changes: no game, the same table and settings file, the front end goes on. Scanned
// again, a damaged recording shows no ball.
TEST_F(KeptGameTest, ABadRecordingIsRefusedOnTheTable) {
    PlayAndKeepAGame();
    const std::string path = FileOfSlot(2);
    const std::string kept = ReadBytes(path);
    const std::string settingsBefore = ReadBytes("Quenvarix.his");
    auto other = [&](int at, char byte) {
        std::string bytes = kept;
        bytes[static_cast<size_t>(at)] = byte;
        return bytes;
    };
    const struct {
        const char* What;
        std::string Bytes; // empty: no file
    } cases[] = {
        {"missing", ""},
        {"truncated", kept.substr(0, kept.size() / 2)},
        {"an unknown format version", other(4, 9)},
        {"other rules", WithChecksum(other(28, 9))},
        {"another score", other(12, static_cast<char>(kept[12] + 1))},
        {"a byte of the log changed", other(200, static_cast<char>(kept[200] ^ 0x40))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        WriteBytes(path, kept);
        ScanReplaySlots();
        ASSERT_EQ(ReplaySlots[2], ReplayOnFile);
        std::remove(path.c_str());
        if (!c.Bytes.empty()) {
            WriteBytes(path, c.Bytes);
        }
        GameFrames replayed;
        CollectGameFrames(&replayed);
        // The key's release and a pointer movement follow the key (at frame 10).
        ScriptQueueEventAtFrame(Script.Frame + 11, ScriptKeyEvent(SDLK_3, SDL_KEYUP));
        ScriptQueueEventAtFrame(Script.Frame + 40, ScriptMotionEvent());
        PressKeyOnTheTitle(SDLK_3, 10 + ScreenPeriodFrames - 1);
        CollectGameFrames(nullptr);
        EXPECT_TRUE(replayed.States.empty()) << "no game was played";
        EXPECT_EQ(FrontEnd.Screen, FrontHighScores) << "the table shows the refusal";
        EXPECT_EQ(ReplaySlots[2], ReplayRefused);
        EXPECT_EQ(ReadBytes("Quenvarix.his"), settingsBefore);
        EXPECT_EQ(HighScoreTable[2].Points, Score);
        ScanReplaySlots();
        EXPECT_EQ(ReplaySlots[2], ReplayMissing) << "a bad recording shows no ball";
    }
}

// A kept game made by another version of the game under the same rules shows its ball
// on the table and plays frame for frame.
TEST_F(KeptGameTest, AGameKeptByAnotherVersionWithTheSameRulesIsWatched) {
    PlayAndKeepAGame();
    std::string bytes = ReadBytes(FileOfSlot(2));
    bytes.replace(8, 4, std::string("\x09\0\x04\0", 4)); // Quenvarix 9.4
    WriteBytes(FileOfSlot(2), WithChecksum(bytes));
    ScanReplaySlots();
    EXPECT_EQ(ReplaySlots[2], ReplayOnFile);
    GameFrames replayed;
    CollectGameFrames(&replayed);
    PressKeyOnTheTitle(SDLK_3, static_cast<int>(Played.States.size()) + 200);
    CollectGameFrames(nullptr);
    EXPECT_EQ(replayed.States, Played.States);
}

// A recording whose state checksum does not match the game played back (a checkpoint
// changed, with the file's own checksum made good) ends with "REPLAY DIFFERS".
TEST_F(KeptGameTest, AChecksumMismatchEndsTheReplayAsDiffering) {
    PlayAndKeepAGame();
    GameRecording recording;
    std::string error;
    ASSERT_TRUE(LoadReplayForSlot(2, &recording, &error)) << error;
    size_t first = 0;
    ASSERT_GT(Checkpoints(recording, &first), 0);
    recording.Stream[first + 3] ^= 1;
    EXPECT_EQ(PlayGameRecording(recording), ReplayDiffers);
    EXPECT_EQ(HighScoreTable[2].Points, Score);

    std::string bytes = EncodeGameRecording(recording);
    WriteBytes(FileOfSlot(2), bytes);
    PressKeyOnTheTitle(SDLK_3, 400);
    EXPECT_EQ(ReplaySlots[2], ReplayRefused);
}

// A game played at 320 x 240 plays back at 320 x 240, where its pointer positions mean the
// same, when the player has since switched to 640 x 480; the player's mode comes back.
TEST_F(KeptGameTest, AGameReplaysInTheResolutionItWasPlayedIn) {
    PlayAndKeepAGame();
    GameRecording recording;
    std::string error;
    ASSERT_TRUE(LoadReplayForSlot(2, &recording, &error)) << error;
    GameSettings.HiRes = 1;
    ASSERT_NE(OpenScreen(1, 0), nullptr);
    GameFrames replayed;
    CollectGameFrames(&replayed);
    EXPECT_EQ(PlayGameRecording(recording), ReplayWatched);
    CollectGameFrames(nullptr);
    EXPECT_EQ(replayed.States, Played.States);
    EXPECT_TRUE(IsHiRes());
    EXPECT_EQ(GameSettings.HiRes, 1);
}

// Escape while the ball waits after a lost life: the score is named (typed here) and
// saved with its recording before the program ends; played back, the game ends at that
// Escape as recorded, and nothing is entered again.
TEST_F(KeptGameTest, AGameEndedByEscapeWhileTheBallWaitsIsKeptAndReplays) {
    PlayAndKeepAGame();
    int lost = 0; // the frame the first ball was lost in, in that same game
    for (const AudioCall& a : Script.Audio) {
        if (a.Name == "data/sounds/explode2.wav") {
            lost = a.Frame;
            break;
        }
    }
    ASSERT_GT(lost, 0);

    ResetAllState();
    ScriptReset();
    ResetFrameWatch();
    ContentScratchDir second;
    QueueTheGame();
    // The paddle's explosion, then the ball waits 50 frames on the new paddle.
    ScriptQueueEventAtFrame(lost + 45, ScriptKeyEvent(SDLK_ESCAPE));
    ScriptQueueEventAtFrame(lost + 60, ScriptKeyEvent(SDLK_x));
    ScriptQueueEventAtFrame(lost + 65, ScriptKeyEvent(SDLK_y));
    ScriptQueueEventAtFrame(lost + 70, ScriptKeyEvent(SDLK_z));
    ScriptQueueEventAtFrame(lost + 90, ScriptClickEvent());
    Script.StopAtFrame = lost + 2000; // the program must have ended long before
    GameFrames escaped;
    CollectGameFrames(&escaped);
    EXPECT_EQ(RunOuterLoop(), 0);
    CollectGameFrames(nullptr);
    int slot = 0;
    while (slot < HighScoreCount && std::memcmp(HighScoreTable[slot].Name, "XYZ", 4) != 0) {
        slot++;
    }
    ASSERT_LT(slot, HighScoreCount) << "the score was not entered";
    ASSERT_EQ(ReplaySlots[slot], ReplayOnFile);
    const std::string settingsBefore = ReadBytes("Quenvarix.his");

    GameRecording recording;
    std::string error;
    ASSERT_TRUE(LoadReplayForSlot(slot, &recording, &error)) << error;
    const size_t left = Script.Events.size();
    Script.Events.clear(); // input the ended program left unread would end the replay
    GameFrames replayed;
    CollectGameFrames(&replayed);
    EXPECT_EQ(PlayGameRecording(recording), ReplayWatched) << left << " events were left";
    CollectGameFrames(nullptr);
    EXPECT_EQ(replayed.States, escaped.States);
    EXPECT_EQ(ReadBytes("Quenvarix.his"), settingsBefore);
    EXPECT_EQ(std::string(HighScoreTable[slot].Name, 4), std::string("XYZ\0", 4));
}
