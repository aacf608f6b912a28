// A recording of one run of the program: the six options, the random seed and one input
// record per frame. The byte layout (little-endian, fixed) is described in README.md.
//
// The decoder accepts any bytes: every count is bounded, nothing is reserved from a
// length field before the bytes behind it are known to be there, and every fault is
// reported as a message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr char RecordingMagic[4] = {'Q', 'V', 'X', 'R'};
// The layout this code writes, and the oldest layout it still reads.
constexpr uint16_t RecordingVersion = 1;
constexpr uint16_t OldestReadableRecordingVersion = 1;

constexpr int MaxEventsPerFrame = 16;
constexpr uint32_t MaxRecordedFrames = 10000000; // over 55 hours at 50 frames per second
constexpr int MaxRecordedMouseX = 639;
constexpr int MaxRecordedMouseY = 479;

constexpr size_t RecordingHeaderSize = 4 + 2 + 2 + 6 + 4 + 4;
constexpr size_t RecordedFrameSize = 8;
constexpr size_t RecordedEventSize = 4;

// One event as the game sees it. Type is the SDL 1.2 event type: SDL_KEYDOWN and
// SDL_KEYUP carry Key (an SDLKey below SDLK_LAST); SDL_MOUSEBUTTONDOWN and
// SDL_MOUSEBUTTONUP carry Button (1-5); SDL_ACTIVEEVENT carries Button = gain (0 or 1)
// and Key = the state bits (1-7); SDL_MOUSEMOTION and SDL_QUIT carry nothing.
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
