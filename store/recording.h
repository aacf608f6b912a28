// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Recordings, in two layouts (little-endian, fixed; tools/replay/README.md gives both):
// version 1, one run of the program from start-up, made from a script: the six options,
// the random seed and one input record per frame; version 2, one player's game as the
// game binary kept it with its high-score entry: the entry it made, the game's version,
// the options, table and state at the game's start, and the seam's log of the game.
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
// The layouts this code writes (1 for scripted runs, 2 for kept games), and the oldest
// layout it still reads.
constexpr uint16_t RecordingVersion = 1;
constexpr uint16_t GameRecordingVersion = 2;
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

// --- Version 2: a kept game ---

// The game's version: a kept game plays back only on the version that recorded it, since
// any change of the rules would play it differently.
constexpr uint16_t GameVersionMajor = 1;
constexpr uint16_t GameVersionMinor = 0;

constexpr size_t GameRecordingHeaderSize = 122; // up to the start state's word count
constexpr size_t MaxStartStateWords = 1024;

struct GameRecording {
    uint16_t MadeByMajor = GameVersionMajor;
    uint16_t MadeByMinor = GameVersionMinor;
    // The high-score entry the game made, and when.
    int32_t Points = 0;
    char Name[4] = {};
    int64_t Date = 0; // seconds since 1970
    // At the game's start: the options, the table, the random seed and the rest of the
    // state the game goes on from (words the game binary defines).
    SettingsRecord Settings = DefaultSettings;
    HighScoreEntry Table[HighScoreCount] = {};
    uint32_t Seed = 0;
    std::vector<uint32_t> StartState;
    // The seam's log of the game (platform/input_log.h).
    std::vector<uint8_t> Stream;
};

// FNV-1a over the bytes: the last 8 bytes of a kept game's file hold it over the rest.
uint64_t GameRecordingChecksum(const uint8_t* data, size_t size);

// The file's bytes.
std::string EncodeGameRecording(const GameRecording& recording);

// Reads a kept game; on a fault (any version but 2, another game version, a damaged
// header or log) returns false with a message in *error.
bool DecodeGameRecording(const uint8_t* data, size_t size, GameRecording* out, std::string* error);

// The writer's format version of a recording's bytes, 0 when they are no recording.
unsigned RecordingFileVersion(const uint8_t* data, size_t size);

// The entry a kept game's file was made with, from its first 20 bytes (no allocation):
// false when they are not those of a kept game of this game's version.
bool ReadGameRecordingEntry(const uint8_t* data, size_t size, int32_t* points, char name[4]);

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
