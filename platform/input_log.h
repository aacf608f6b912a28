// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The seam's log of a player's game: every value it hands the game (events and empty
// polls, the mouse, the focus, the clock) and each presentation, in the order the game
// asks for them, so that playing the log back gives the game exactly what it read while
// it was played. The shell adds the state checksum of every 50th play frame.
//
// The log is a byte stream of items, each a tag byte and its fixed payload
// (little-endian):
//
//   Frame              a presentation
//   EmptyPolls  u16 n  n polls that found no event (1-65535)
//   Event   type u8, button u8, key u16 (the game's input record: InputType, and its
//           button or key; a focus event's gain in the button, its focus bits in the key)
//   Mouse   x i16, y i16, buttons u8;  MouseSame: as the last mouse read
//   Focus   state u8;                  FocusSame: as the last focus read
//   TicksNear u8 d;  Ticks i32 d       the clock read, d ms after the log's own clock
//                                      (the last read plus the delays asked for since)
//   Checkpoint u64                     the state checksum at that point of the game
//
// The stream is kept in a buffer reserved with the program, so recording allocates
// nothing; when it is full the game goes on unrecorded.
#pragma once

#include "platform/input_event.h"

#include <cstddef>
#include <cstdint>

enum InputLogTag : uint8_t {
    LogFrame = 1,
    LogEmptyPolls = 2,
    LogEvent = 3,
    LogMouse = 4,
    LogMouseSame = 5,
    LogFocus = 6,
    LogFocusSame = 7,
    LogTicksNear = 8,
    LogTicks = 9,
    LogCheckpoint = 10,
};

// Room for three hours of play at 50 frames per second, 16 bytes a frame (a busy frame
// with the pointer moving takes 13).
constexpr size_t InputLogCapacity = 3u * 60u * 60u * 50u * 16u;
constexpr int CheckpointEveryFrames = 50;

// One item of the stream, decoded.
struct InputLogItem {
    InputLogTag Tag;
    uint32_t Count;         // EmptyPolls
    uint8_t Type, Button;   // Event
    uint16_t Key;           // Event
    int16_t X, Y;           // Mouse
    uint8_t Buttons, Focus; // Mouse, Focus
    int32_t TicksAfter;     // TicksNear, Ticks
    uint64_t Checksum;      // Checkpoint
};

// Reads the item at data[*at...): false when the bytes end inside it or the tag is unknown.
bool ReadInputLogItem(const uint8_t* data, size_t size, size_t* at, InputLogItem* item);

enum InputLogMode { InputLogIdle, InputLogRecording, InputLogPlayback };

// Why a playback stopped before the game's end.
enum PlaybackStopReason {
    PlaybackByPlayer,  // a key or a click
    PlaybackByClose,   // the window was closed
    PlaybackDiffers,   // the game asked for something else than the log holds
    PlaybackAtGameEnd, // the game ended as recorded, on a way that leaves the game's loops
};

// Thrown by the seam out of the game's loops when a playback stops; the shell catches it.
struct PlaybackStopped {
    PlaybackStopReason Reason;
};

struct InputLogState {
    InputLogMode Mode = InputLogIdle;
    bool Overflowed = false;           // the recording ran out of room: this game is not kept
    const uint8_t* Playback = nullptr; // the stream played back (not owned)
    size_t PlaybackSize = 0;
    size_t At = 0;      // bytes written (recording) or read (playback)
    uint32_t Clock = 0; // the log's own clock: last read plus delays since
    int16_t MouseX = 0, MouseY = 0;
    uint8_t Buttons = 0;
    uint8_t Focus = FullFocus;
    size_t RunAt = 0; // recording: where the open EmptyPolls item lies
    bool RunOpen = false;
    uint32_t RunLeft = 0;    // playback: empty polls left in the current item
    int PlayFrames = 0;      // play frames since the start, for the checkpoints
    int FramesShown = 0;     // presentations played back
    size_t RecordedSize = 0; // the last whole recording's bytes, once it is stopped
};

extern InputLogState InputLog;

// Starts recording with the log's clock at `clock` (the seam's tick count now).
void StartInputRecording(uint32_t clock);
// Starts playing back a stream (kept by the caller until StopInputLog) from `clock`.
void StartInputPlayback(const uint8_t* stream, size_t size, uint32_t clock);
// Back to idle; the recorded bytes stay readable until the next start.
void StopInputLog();
// The last recording, once stopped (empty after an overflow or while it goes on).
const uint8_t* RecordedInputLog();
size_t RecordedInputLogSize();
// True when a playback has read every item of its stream.
bool PlaybackFinished();

// Calls of the platform backends, in recording or playback (no-ops when idle). A frame is
// one PlatformEndFrame.
void RecordPoll(bool got, const InputEvent& event);
void RecordMouse(int x, int y, uint8_t buttons);
void RecordFocus(uint8_t state);
void RecordTicks(uint32_t ticks);
void RecordDelay(uint32_t ms);
void RecordFrame();
// Playback: the next item as what the game asks for. A read that the stream does not hold
// next throws PlaybackStopped{PlaybackDiffers}.
bool PlayPoll(InputEvent* event);
uint8_t PlayMouse(int* x, int* y);
uint8_t PlayFocus();
uint32_t PlayTicks();
void PlayFrame();
// Playback: the player's own input seen by the backend ends the replay.
[[noreturn]] void StopPlayback(PlaybackStopReason reason);

// Play frames: true once every CheckpointEveryFrames play frames, when the caller is to
// pass the state checksum to InputLogCheckpoint (never while idle).
bool InputLogCheckpointDue();
// Recording: appends the checksum; playback: the stream must hold the same one here.
void InputLogCheckpoint(uint64_t checksum);
