// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Recordings, in two kinds (little-endian, fixed; tools/replay/README.md gives them):
// version 1, one run of the program from start-up, made from a script: the six options,
// the random seed and one input record per frame; versions 2 and 3, one player's game as
// the game binary kept it with its high-score entry: the entry it made, the rules it was
// played under, the options, table and state at the game's start, and the seam's log of
// the game.
//
// The decoder accepts any bytes: every count is bounded, nothing is reserved from a
// length field before the bytes behind it are known to be there, and every fault is
// reported as a message.
#pragma once

#include "store/settings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr char RecordingMagic[4] = {'Q', 'V', 'X', 'R'};
// The layouts this code writes (1 for scripted runs, 3 for kept games), and the oldest
// scripted-run layout it still reads.
constexpr uint16_t RecordingVersion = 1;
constexpr uint16_t GameRecordingVersion = 3;
constexpr uint16_t OldestReadableRecordingVersion = 1;

constexpr int MaxEventsPerFrame = 16;
constexpr uint32_t MaxRecordedFrames = 10000000; // over 55 hours at 50 frames per second
constexpr int MaxRecordedMouseX = 639;
constexpr int MaxRecordedMouseY = 479;

constexpr size_t RecordingHeaderSize = 4 + 2 + 2 + 6 + 4 + 4;
constexpr size_t RecordedFrameSize = 8;
constexpr size_t RecordedEventSize = 4;

// Version 1's event kinds: SDL 1.2's event type numbers, which the scripted platform
// queues as they are.
enum RecordedEventType : uint8_t {
    RecordedActive = 1,
    RecordedKeyDown = 2,
    RecordedKeyUp = 3,
    RecordedMotion = 4,
    RecordedButtonDown = 5,
    RecordedButtonUp = 6,
    RecordedQuit = 12,
};
constexpr uint16_t RecordedKeyLimit = 323; // SDL 1.2's key symbols lie below it

// One event as the game sees it. Type is the SDL 1.2 event type: key events carry Key (a
// key symbol below RecordedKeyLimit); button events carry Button (1-5); the focus event
// carries Button = gain (0 or 1) and Key = the state bits (1-7); motion and the close
// request carry nothing.
struct RecordedEvent {
    uint8_t Type;
    uint8_t Button;
    uint16_t Key;
};

// The input of one frame: the mouse and the focus (SDL_GetAppState bits) as they read
// during the frame, the events that arrive at its start, and how long its work takes on
// the virtual clock before the pacer runs (0: it keeps time).
struct RecordedFrame {
    int16_t MouseX, MouseY;
    uint8_t Buttons; // SDL_BUTTON masks, 0-31
    uint8_t Focus;   // SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE, 0-7
    uint8_t WorkMs;
    uint8_t EventCount;  // 0-MaxEventsPerFrame
    uint32_t FirstEvent; // index into Recording::Events
};

struct RecordedSettings {
    uint8_t FullScreen, HiRes, SoundFx, Music, Scrolling, AnimBall; // each 0 or 1
};

// The six options in the file's order, each reached by its own member.
constexpr int RecordedSettingCount = 6;
inline constexpr uint8_t RecordedSettings::*RecordedSettingFields[RecordedSettingCount] = {
    &RecordedSettings::FullScreen, &RecordedSettings::HiRes,     &RecordedSettings::SoundFx,
    &RecordedSettings::Music,      &RecordedSettings::Scrolling, &RecordedSettings::AnimBall};

struct Recording {
    RecordedSettings Settings = {0, 0, 1, 1, 1, 1};
    uint32_t Seed = 1999;
    std::vector<RecordedFrame> Frames;
    std::vector<RecordedEvent> Events;
};

// Appends one frame with the given mouse, focus and work time and no events yet;
// AddEvent then appends events to the last frame (false once it holds the maximum).
void AddFrame(Recording* recording, int mouseX, int mouseY, uint8_t buttons, uint8_t focus,
              uint8_t workMs);
bool AddEvent(Recording* recording, RecordedEvent event);

// Returns a message for the first field outside its range, or an empty string.
std::string CheckRecording(const Recording& recording);

// The file's bytes. The recording must pass CheckRecording.
std::string EncodeRecording(const Recording& recording);

// Reads a recording from bytes; on a fault returns false with a message in *error.
bool DecodeRecording(const uint8_t* data, size_t size, Recording* out, std::string* error);

bool ReadRecordingFile(const std::string& path, Recording* out, std::string* error);
bool WriteRecordingFile(const std::string& path, const Recording& recording, std::string* error);

// --- Kept games: versions 3 and 2 ---

// The rules a kept game is played under: raised with every change that plays a game
// differently (a rule, a level, a timing, the state the checksums cover), and only then.
// A kept game plays back on any version of the game that plays its rules: these and every
// rules version back to OldestPlayedRulesVersion, each on the levels it laid out
// (levels/level_data.h keeps the layouts that changed). Other rules are refused, naming
// the one the game needs.
constexpr uint16_t RulesVersion = 2;
constexpr uint16_t OldestPlayedRulesVersion = 1;

// Whether this game plays a kept game of `rules`.
constexpr bool PlaysRules(unsigned rules) {
    return rules >= OldestPlayedRulesVersion && rules <= RulesVersion;
}

// The game's own version, written into every kept game as the version that made it; no
// reader checks it. Defined in store/game_version.cpp, which a build may compile with
// another QUENVARIX_VERSION_MAJOR and _MINOR.
extern const uint16_t GameVersionMajor;
extern const uint16_t GameVersionMinor;

// Version 2 files name the game's version in place of the rules; these are the versions
// that wrote them and the rules each played under. Their start state has layout 1.
struct Version2Rules {
    uint16_t Major, Minor, Rules;
};
inline constexpr Version2Rules Version2RulesTable[] = {{1, 0, 1}};

// The start state: the words of the state a kept game goes on from (the game record, the
// play-screen globals, the scroll, the pacer, the mouse as last read and the seam's
// clock), each field at a fixed word. This is its layout 1, the only one; a kept game's
// header names its layout. Field i of a table of Count records sits at word
// First + i * Stride. Integers are signed, floats IEEE single precision, words unsigned;
// every value must lie in Min..Max (a float must also be finite; NotZero leaves 0 out):
// the values the game can reach at the start of a player's game, which the title screen
// begins.
constexpr uint16_t StartStateLayoutVersion = 1;

enum class StartWordKind : uint8_t { Int, Float, Word };

struct StartStateField {
    const char* Name;
    uint16_t First, Count, Stride;
    StartWordKind Kind;
    double Min, Max;
    bool NotZero = false; // 0 lies inside the range but is never reached
};

namespace start_state_ranges {
constexpr double Top = 2147483647.0; // the largest signed word
constexpr double Far = 1e9;          // a float position: a late frame's long step included
constexpr double Fast = 1000.0;      // a float velocity
constexpr double WordTop = 4294967295.0;
constexpr double Late = 134217728.0; // 2^27, above a late frame's elapsed ms (below 2^31) / 18
} // namespace start_state_ranges

inline constexpr StartStateField StartStateLayout[] = {
    // The game record: progress and control. The title screen sets LapCount,
    // GameOverTimer and StallCounter to 0; a kept game is never a demo.
    {"Score", 0, 1, 1, StartWordKind::Int, 0, start_state_ranges::Top},
    {"Lives", 1, 1, 1, StartWordKind::Int, 0, start_state_ranges::Top},
    {"LapCount", 2, 1, 1, StartWordKind::Int, 0, 0},
    {"DemoMode", 3, 1, 1, StartWordKind::Int, 0, 0},
    {"QuitRequested", 4, 1, 1, StartWordKind::Int, 0, 1},
    {"WarpCheat", 5, 1, 1, StartWordKind::Int, 0, 1},
    {"SavedScore", 6, 1, 1, StartWordKind::Int, 0, start_state_ranges::Top},
    {"SavedLevel", 7, 1, 1, StartWordKind::Int, 0, 24},
    {"BonusLifeGiven", 8, 1, 1, StartWordKind::Int, 0, 1},
    {"ScoreChanged", 9, 1, 1, StartWordKind::Int, 0, 1},
    {"LivesChanged", 10, 1, 1, StartWordKind::Int, 0, 1},
    // Timers
    {"LevelIntroTimer", 11, 1, 1, StartWordKind::Int, 0, 80},
    {"LaunchTimer", 12, 1, 1, StartWordKind::Int, 0, 80},
    {"GameOverTimer", 13, 1, 1, StartWordKind::Int, 0, 0},
    {"StallCounter", 14, 1, 1, StartWordKind::Int, 0, 0},
    // Paddle
    {"PaddleX", 15, 1, 1, StartWordKind::Int, 0, 250},
    {"PaddleY", 16, 1, 1, StartWordKind::Int, 216, 216},
    {"PaddleWidth", 17, 1, 1, StartWordKind::Int, 16, 80},
    {"PaddleTargetWidth", 18, 1, 1, StartWordKind::Int, 16, 80},
    {"StickyPaddle", 19, 1, 1, StartWordKind::Int, 0, 1},
    {"Gun", 20, 1, 1, StartWordKind::Int, 0, 9},
    {"ExitDoor", 21, 1, 1, StartWordKind::Int, 0, 115},
    {"PaddleExplosion", 22, 1, 1, StartWordKind::Int, 0, 24},
    {"PaddleDip", 23, 1, 1, StartWordKind::Int, 0, 25},
    {"DemoAimOffset", 24, 1, 1, StartWordKind::Int, -39, 0},
    // Balls: 12 records of 6 words; the slots beyond BallCount keep what they last held.
    {"BallSpeed", 25, 1, 1, StartWordKind::Float, 1, start_state_ranges::Fast},
    {"BallCount", 26, 1, 1, StartWordKind::Int, 0, 12},
    {"Ball.X", 27, 12, 6, StartWordKind::Float, -start_state_ranges::Far, start_state_ranges::Far},
    {"Ball.Y", 28, 12, 6, StartWordKind::Float, -start_state_ranges::Far, start_state_ranges::Far},
    {"Ball.VX", 29, 12, 6, StartWordKind::Float, -start_state_ranges::Fast,
     start_state_ranges::Fast},
    {"Ball.VY", 30, 12, 6, StartWordKind::Float, -start_state_ranges::Fast,
     start_state_ranges::Fast},
    {"Ball.Held", 31, 12, 6, StartWordKind::Int, 0, 1},
    {"Ball.HoldOffset", 32, 12, 6, StartWordKind::Int, 0, 73},
    {"PowerBall", 99, 1, 1, StartWordKind::Int, 0, 1},
    {"PowerBallTimer", 100, 1, 1, StartWordKind::Int, 0, 750},
    // The falling capsule
    {"CapsuleKind", 101, 1, 1, StartWordKind::Int, 0, 9},
    {"CapsuleX", 102, 1, 1, StartWordKind::Int, 0, 271},
    {"CapsuleY", 103, 1, 1, StartWordKind::Float, -start_state_ranges::Far,
     start_state_ranges::Far},
    // Gun shots: 16 records of 2 words
    {"ShotCount", 104, 1, 1, StartWordKind::Int, 0, 16},
    {"Shot.X", 105, 16, 2, StartWordKind::Int, 0, 248},
    {"Shot.Y", 106, 16, 2, StartWordKind::Int, -start_state_ranges::Far, 208},
    // Hazards: 3 records of 6 words
    {"HazardCount", 137, 1, 1, StartWordKind::Int, 0, 3},
    {"HazardTimer", 138, 1, 1, StartWordKind::Int, 0, 1330},
    {"GateFrame", 139, 1, 1, StartWordKind::Int, 0, 16},
    {"Hazard.X", 140, 3, 6, StartWordKind::Int, 0, 208},
    {"Hazard.Y", 141, 3, 6, StartWordKind::Int, 0, 224},
    {"Hazard.DX", 142, 3, 6, StartWordKind::Int, -1, 1},
    {"Hazard.DY", 143, 3, 6, StartWordKind::Int, -1, 1},
    {"Hazard.Step", 144, 3, 6, StartWordKind::Int, 0, 7},
    {"Hazard.ExplodeTimer", 145, 3, 6, StartWordKind::Int, 0, 24},
    // Debris: 20 records of 7 words
    {"DebrisCount", 158, 1, 1, StartWordKind::Int, 0, 20},
    {"Debris.X", 159, 20, 7, StartWordKind::Int, 0, 271},
    {"Debris.Y", 160, 20, 7, StartWordKind::Float, -start_state_ranges::Far,
     start_state_ranges::Far},
    {"Debris.VY", 161, 20, 7, StartWordKind::Float, -start_state_ranges::Fast,
     start_state_ranges::Fast},
    {"Debris.Kind", 162, 20, 7, StartWordKind::Int, 0, 2},
    {"Debris.Colour", 163, 20, 7, StartWordKind::Int, 0, 8},
    {"Debris.Combo", 164, 20, 7, StartWordKind::Int, 0, 9},
    {"Debris.MarkerStep", 165, 20, 7, StartWordKind::Int, 0, 10},
    {"CatchCombo", 299, 1, 1, StartWordKind::Int, 0, 9},
    // The play-screen globals; the title sets LevelIndex and FrameCounter to 0 and the
    // scroll to its own drift.
    {"LevelIndex", 300, 1, 1, StartWordKind::Int, 0, 24},
    {"BricksLeft", 301, 1, 1, StartWordKind::Int, 0, 3861},
    {"FrameCounter", 302, 1, 1, StartWordKind::Int, 0, 0},
    {"FieldOffsetX", 303, 1, 1, StartWordKind::Int, 0, 63},
    {"FieldOffsetY", 304, 1, 1, StartWordKind::Int, 0, 47},
    {"FieldStepX", 305, 1, 1, StartWordKind::Int, -1, 1, true},
    {"FieldStepY", 306, 1, 1, StartWordKind::Int, -1, 1, true},
    {"FullRedraw", 307, 1, 1, StartWordKind::Int, 0, 1},
    {"StatsDisplay", 308, 1, 1, StartWordKind::Int, 0, 1},
    {"ScrollX", 309, 1, 1, StartWordKind::Int, 0, 99},
    {"ScrollY", 310, 1, 1, StartWordKind::Int, 0, 99},
    {"ScrollStepX", 311, 1, 1, StartWordKind::Int, 0, 1},
    {"ScrollStepY", 312, 1, 1, StartWordKind::Int, 0, 1},
    // The pacer: the movement scale (1, or a late frame's elapsed ms / 18) and the slot's
    // start; the mouse as last read (window pixels, left button); the seam's clock.
    {"SpeedFactor", 313, 1, 1, StartWordKind::Float, 1, start_state_ranges::Late},
    {"LastFrameTick", 314, 1, 1, StartWordKind::Word, 0, start_state_ranges::WordTop},
    {"MouseX", 315, 1, 1, StartWordKind::Int, 0, 639},
    {"MouseY", 316, 1, 1, StartWordKind::Int, 0, 479},
    {"MouseButtons", 317, 1, 1, StartWordKind::Int, 0, 1},
    {"Clock", 318, 1, 1, StartWordKind::Word, 0, start_state_ranges::WordTop},
};
constexpr int StartStateFieldCount = sizeof StartStateLayout / sizeof StartStateLayout[0];
constexpr int StartStateWords = 319;

// Every word of the layout belongs to exactly one field.
constexpr bool StartStateLayoutIsWhole() {
    for (int word = 0; word < StartStateWords; word++) {
        int owners = 0;
        for (const StartStateField& f : StartStateLayout) {
            int from = word - f.First;
            owners += from >= 0 && from % f.Stride == 0 && from / f.Stride < f.Count ? 1 : 0;
        }
        if (owners != 1) {
            return false;
        }
    }
    return true;
}
static_assert(StartStateLayoutIsWhole(), "every start state word belongs to one field");

// A message naming the first word outside its field's range (or a count other than the
// layout's), or an empty string.
std::string CheckStartState(const uint32_t* words, size_t count);

// The layout of a kept game's file, version 3 (tools/replay/README.md gives it byte by
// byte): the magic word and the format versions, the game version that made it, the
// entry, its date, the rules version, the start state's layout version, the options, the
// table and the random seed at the game's start, the start state's words, the log and a
// checksum. Version 2, read still, has no rules or layout words: its game version
// stands for its rules (Version2RulesTable) and its start state has layout 1.
constexpr uint16_t OldestGameRecordingVersion = 2;
constexpr size_t GameRecordingHeaderSize = 126; // up to the start state's word count
constexpr size_t Version2RecordingHeaderSize = 122;
constexpr size_t MaxStartStateWords = 1024;

struct GameRecording {
    uint16_t MadeByMajor = GameVersionMajor;
    uint16_t MadeByMinor = GameVersionMinor;
    uint16_t Rules = RulesVersion;
    uint16_t StartLayout = StartStateLayoutVersion;
    // The high-score entry the game made, and when.
    int32_t Points = 0;
    char Name[4] = {};
    int64_t Date = 0; // seconds since 1970
    // At the game's start: the options, the table, the random seed and the rest of the
    // state the game goes on from (the words of StartStateLayout).
    SettingsRecord Settings = DefaultSettings;
    HighScoreEntry Table[HighScoreCount] = {};
    uint32_t Seed = 0;
    std::vector<uint32_t> StartState;
    // The seam's log of the game (platform/input_log.h).
    std::vector<uint8_t> Stream;
};

// FNV-1a over the bytes: the last 8 bytes of a kept game's file hold it over the rest.
uint64_t GameRecordingChecksum(const uint8_t* data, size_t size);

// The file's bytes, in version 3.
std::string EncodeGameRecording(const GameRecording& recording);

// Reads a kept game of version 3 or 2; on a fault (another format version, other rules,
// another start state layout, a damaged header or log, a start state out of range)
// returns false with a message in *error. The game version that made it refuses nothing.
bool DecodeGameRecording(const uint8_t* data, size_t size, GameRecording* out, std::string* error);

// The writer's format version of a recording's bytes, 0 when they are no recording.
unsigned RecordingFileVersion(const uint8_t* data, size_t size);

// The largest kept game's file: the longest game the seam's log holds, with the longest
// start state. A larger file is refused unread.
size_t MaxGameRecordingFileSize();

// Reads a kept game's file with the guards of every file from outside (store/file_read.h):
// a named pipe, a device, a directory, a file larger than MaxGameRecordingFileSize or a
// read error is refused with a message, as a damaged file is.
bool ReadGameRecordingFile(const std::string& path, GameRecording* out, std::string* error);

// The whole of a recording's file (either version) into *bytes, with the same guards;
// false when it cannot be read or is larger than the largest recording.
bool ReadWholeFile(const std::string& path, std::string* bytes);
