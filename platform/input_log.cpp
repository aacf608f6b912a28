// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "platform/input_log.h"
#include "platform/little_endian.h"

// Turns what the game reads from the platform into one byte stream, or feeds such a stream back in
// its place. Both directions share InputLog: StartInputRecording or StartInputPlayback resets it,
// and StopInputLog ends the run. Record calls append through Room, while Play calls take items
// through Next and throw when the stream holds another kind of read. Clock, the last mouse and
// focus values and the play frame count must move alike on both sides, because several items make
// sense only relative to them.
InputLogState InputLog;

// Reserved with the program: recording writes here and never allocates.
static uint8_t RecordBuffer[InputLogCapacity];

// Resets every field, so recording and playback start from the same mouse (0, 0, no buttons) and
// FullFocus; the "same as last" items rely on that. RecordedSize returns to 0 as well, but the
// bytes in RecordBuffer stay.
static void Begin(InputLogMode mode, uint32_t clock) {
    InputLog = InputLogState();
    InputLog.Mode = mode;
    InputLog.Clock = clock;
}

void StartInputRecording(uint32_t clock) {
    Begin(InputLogRecording, clock);
}

void StartInputPlayback(const uint8_t* stream, size_t size, uint32_t clock) {
    Begin(InputLogPlayback, clock);
    InputLog.Playback = stream;
    InputLog.PlaybackSize = size;
}

void StopInputLog() {
    // Only a recording's At is a length; in a playback it is a read position. After an overflow
    // RecordedSize keeps the 0 set by Begin, so no partial game is offered.
    if (InputLog.Mode == InputLogRecording && !InputLog.Overflowed) {
        InputLog.RecordedSize = InputLog.At;
    }
    InputLog.Mode = InputLogIdle;
    InputLog.Playback = nullptr;
}

const uint8_t* RecordedInputLog() {
    return RecordBuffer;
}

size_t RecordedInputLogSize() {
    return InputLog.RecordedSize;
}

bool PlaybackFinished() {
    return InputLog.Mode == InputLogPlayback && InputLog.RunLeft == 0 &&
           InputLog.At == InputLog.PlaybackSize;
}

// --- Recording ---

// Room for one more item, or the recording is given up for this game.
static uint8_t* Room(size_t bytes) {
    if (InputLog.Mode != InputLogRecording || InputLog.Overflowed) {
        return nullptr;
    }
    if (InputLogCapacity - InputLog.At < bytes) {
        // The flag stays set until the next start: a smaller item might still fit, but a stream
        // with a gap would no longer match the game's reads.
        InputLog.Overflowed = true;
        return nullptr;
    }
    uint8_t* p = RecordBuffer + InputLog.At;
    InputLog.At += bytes;
    return p;
}

static void PutLE(uint8_t* p, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) {
        p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

static void Put(InputLogTag tag) {
    if (uint8_t* p = Room(1)) {
        p[0] = tag;
        InputLog.RunOpen = false;
    }
}

void RecordPoll(bool got, const InputEvent& event) {
    if (InputLog.Mode != InputLogRecording) {
        return;
    }
    if (!got) {
        // Consecutive empty polls share one item whose count is raised in place: three in a row
        // give one item with count 3. At 65535 the count is full and the next poll opens a new
        // item. Writing any other item must clear RunOpen, or later polls would be counted ahead
        // of it.
        if (InputLog.RunOpen) {
            uint8_t* count = RecordBuffer + InputLog.RunAt + 1;
            uint32_t n = ReadLittle(count, 2);
            if (n < 0xffff) {
                PutLE(count, n + 1, 2);
                return;
            }
        }
        if (uint8_t* p = Room(3)) {
            p[0] = LogEmptyPolls;
            PutLE(p + 1, 1, 2);
            InputLog.RunAt = static_cast<size_t>(p - RecordBuffer);
            InputLog.RunOpen = true;
        }
        return;
    }
    const bool focus = event.Type == InputFocus;
    if (uint8_t* p = Room(5)) {
        p[0] = LogEvent;
        p[1] = event.Type;
        // A focus event borrows the button and key fields for Gained and Focus; PlayPoll undoes
        // the same mapping.
        p[2] = focus ? event.Gained : event.Button;
        PutLE(p + 3, focus ? event.Focus : static_cast<uint32_t>(event.Key), 2);
        InputLog.RunOpen = false;
    }
}

void RecordMouse(int x, int y, uint8_t buttons) {
    if (InputLog.Mode != InputLogRecording) {
        return;
    }
    auto x16 = static_cast<int16_t>(x);
    auto y16 = static_cast<int16_t>(y);
    if (x16 == InputLog.MouseX && y16 == InputLog.MouseY && buttons == InputLog.Buttons) {
        Put(LogMouseSame);
        return;
    }
    if (uint8_t* p = Room(6)) {
        p[0] = LogMouse;
        PutLE(p + 1, static_cast<uint16_t>(x16), 2);
        PutLE(p + 3, static_cast<uint16_t>(y16), 2);
        p[5] = buttons;
        InputLog.RunOpen = false;
        InputLog.MouseX = x16;
        InputLog.MouseY = y16;
        InputLog.Buttons = buttons;
    }
}

void RecordFocus(uint8_t state) {
    if (InputLog.Mode != InputLogRecording) {
        return;
    }
    if (state == InputLog.Focus) {
        Put(LogFocusSame);
        return;
    }
    if (uint8_t* p = Room(2)) {
        p[0] = LogFocus;
        p[1] = state;
        InputLog.RunOpen = false;
        InputLog.Focus = state;
    }
}

void RecordTicks(uint32_t ticks) {
    if (InputLog.Mode != InputLogRecording) {
        return;
    }
    // Unsigned, so a wrapped tick counter still gives the right distance. With Clock at 1000, a
    // delay of 15 and a read of 1016, the log stores 1, which PlayTicks adds after the same delay.
    uint32_t after = ticks - InputLog.Clock;
    InputLog.Clock = ticks;
    if (after <= 0xff) {
        if (uint8_t* p = Room(2)) {
            p[0] = LogTicksNear;
            p[1] = static_cast<uint8_t>(after);
            InputLog.RunOpen = false;
        }
    } else if (uint8_t* p = Room(5)) {
        p[0] = LogTicks;
        PutLE(p + 1, after, 4);
        InputLog.RunOpen = false;
    }
}

// Needed in playback too: PlayTicks adds only the stored remainder, so the delay itself has to
// reach Clock in both modes.
void RecordDelay(uint32_t ms) {
    if (InputLog.Mode != InputLogIdle) {
        InputLog.Clock += ms;
    }
}

void RecordFrame() {
    Put(LogFrame);
}

// --- Playback ---

void StopPlayback(PlaybackStopReason reason) {
    throw PlaybackStopped{reason};
}

// The next item, which must carry one of the two tags.
static InputLogItem Next(InputLogTag a, InputLogTag b) {
    InputLogItem item;
    // ReadInputLogItem moves At past the item it returns. The end of the stream, a malformed item
    // and an unexpected tag all stop the playback the same way.
    if (!ReadInputLogItem(InputLog.Playback, InputLog.PlaybackSize, &InputLog.At, &item) ||
        (item.Tag != a && item.Tag != b)) {
        StopPlayback(PlaybackDiffers);
    }
    return item;
}

bool PlayPoll(InputEvent* event) {
    if (InputLog.RunLeft > 0) {
        InputLog.RunLeft--;
        return false;
    }
    InputLogItem item = Next(LogEmptyPolls, LogEvent);
    if (item.Tag == LogEmptyPolls) {
        // This call uses up one poll of the run, so a count of 3 leaves 2. The reader rejects a
        // count of 0, so the subtraction can't wrap.
        InputLog.RunLeft = item.Count - 1;
        return false;
    }
    *event = InputEvent();
    event->Type = static_cast<InputType>(item.Type);
    if (event->Type == InputFocus) {
        event->Gained = item.Button;
        event->Focus = static_cast<uint8_t>(item.Key);
    } else {
        event->Button = item.Button;
        event->Key = static_cast<InputKey>(item.Key);
    }
    return true;
}

// Every other read must not land inside a run of empty polls.
static void EndOfRun() {
    if (InputLog.RunLeft > 0) {
        StopPlayback(PlaybackDiffers);
    }
}

uint8_t PlayMouse(int* x, int* y) {
    EndOfRun();
    InputLogItem item = Next(LogMouse, LogMouseSame);
    if (item.Tag == LogMouse) {
        InputLog.MouseX = item.X;
        InputLog.MouseY = item.Y;
        InputLog.Buttons = item.Buttons;
    }
    if (x) {
        *x = InputLog.MouseX;
    }
    if (y) {
        *y = InputLog.MouseY;
    }
    return InputLog.Buttons;
}

uint8_t PlayFocus() {
    EndOfRun();
    InputLogItem item = Next(LogFocus, LogFocusSame);
    if (item.Tag == LogFocus) {
        InputLog.Focus = item.Focus;
    }
    return InputLog.Focus;
}

uint32_t PlayTicks() {
    EndOfRun();
    InputLogItem item = Next(LogTicksNear, LogTicks);
    InputLog.Clock += static_cast<uint32_t>(item.TicksAfter);
    return InputLog.Clock;
}

void PlayFrame() {
    EndOfRun();
    Next(LogFrame, LogFrame);
    InputLog.FramesShown++;
}

// --- Checkpoints ---

bool InputLogCheckpointDue() {
    if (InputLog.Mode == InputLogIdle) {
        return false;
    }
    // Counted alike in both modes, so checkpoints fall at play frames 50, 100 and so on in each.
    InputLog.PlayFrames++;
    return InputLog.PlayFrames % CheckpointEveryFrames == 0;
}

void InputLogCheckpoint(uint64_t checksum) {
    if (InputLog.Mode == InputLogRecording) {
        if (uint8_t* p = Room(9)) {
            p[0] = LogCheckpoint;
            PutLE(p + 1, static_cast<uint32_t>(checksum), 4);
            PutLE(p + 5, static_cast<uint32_t>(checksum >> 32), 4);
            InputLog.RunOpen = false;
        }
        return;
    }
    if (InputLog.Mode == InputLogPlayback) {
        EndOfRun();
        if (Next(LogCheckpoint, LogCheckpoint).Checksum != checksum) {
            StopPlayback(PlaybackDiffers);
        }
    }
}
