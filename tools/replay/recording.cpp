/*
 * Builds, checks, encodes and decodes recordings held as a frame list plus one flat event list.
 * Each frame owns a run of that event list, given by FirstEvent and EventCount, and the runs
 * follow one another without gaps. AddFrame and AddEvent build this arrangement, CheckRecording
 * tests it, and the encoder relies on it, since the bytes hold only counts and the decoder works
 * out each FirstEvent again. Writing a file checks before encoding; reading one decodes first and
 * ends with the same check, so both directions accept the same field ranges.
 */
#include "tools/replay/recording.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

void AddFrame(Recording* recording, int mouseX, int mouseY, uint8_t buttons, uint8_t focus,
              uint8_t workMs) {
    RecordedFrame frame = {};
    frame.MouseX = static_cast<int16_t>(mouseX);
    frame.MouseY = static_cast<int16_t>(mouseY);
    frame.Buttons = buttons;
    frame.Focus = focus;
    frame.WorkMs = workMs;
    // The next event appended lands at this index. A frame that stays empty keeps it too, which
    // CheckRecording demands: event counts 2, 0, 3 give FirstEvent 0, 2, 2.
    frame.FirstEvent = static_cast<uint32_t>(recording->Events.size());
    recording->Frames.push_back(frame);
}

// Needs at least one earlier AddFrame, because back() on an empty vector is undefined. Only the
// last frame can grow, as its events sit at the tail of the shared list. A refused event leaves
// the recording unchanged.
bool AddEvent(Recording* recording, RecordedEvent event) {
    RecordedFrame& frame = recording->Frames.back();
    if (frame.EventCount >= MaxEventsPerFrame) {
        return false;
    }
    recording->Events.push_back(event);
    frame.EventCount++;
    return true;
}

// The format may use at most two %ld conversions; printf ignores an argument left over, so
// messages with one number can share this helper. Text beyond 159 characters is cut off.
static std::string Describe(const char* format, long a, long b = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Returns an empty string for a valid event. A field that the event type does not use must be
// zero, except in a button message, where either fault is reported by the button number alone.
static std::string CheckEvent(const RecordedEvent& e) {
    switch (e.Type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (e.Key == 0 || e.Key >= SDLK_LAST || e.Button != 0) {
            return "key event with key " + std::to_string(e.Key) + ", button " +
                   std::to_string(e.Button);
        }
        return "";
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.Button < 1 || e.Button > 5 || e.Key != 0) {
            return "button event with button " + std::to_string(e.Button);
        }
        return "";
    case SDL_ACTIVEEVENT:
        if (e.Button > 1 || e.Key < 1 || e.Key > 7) {
            return "focus event with gain " + std::to_string(e.Button) + ", state " +
                   std::to_string(e.Key);
        }
        return "";
    case SDL_MOUSEMOTION:
    case SDL_QUIT:
        if (e.Key != 0 || e.Button != 0) {
            return "motion or quit event with a key or button";
        }
        return "";
    default:
        return "unknown event type " + std::to_string(e.Type);
    }
}

std::string CheckRecording(const Recording& r) {
    for (int i = 0; i < RecordedSettingCount; i++) {
        const uint8_t flag = r.Settings.*RecordedSettingFields[i];
        if (flag > 1) {
            return Describe("setting %ld is %ld, not 0 or 1", i, flag);
        }
    }
    if (r.Frames.size() > MaxRecordedFrames) {
        return Describe("%ld frames, more than the %ld allowed", static_cast<long>(r.Frames.size()),
                        MaxRecordedFrames);
    }
    // The index at which the next frame's events must start. It advances by each frame's count, so
    // gaps, overlaps and reordering all show up as a mismatch with FirstEvent.
    size_t nextEvent = 0;
    for (size_t f = 0; f < r.Frames.size(); f++) {
        const RecordedFrame& frame = r.Frames[f];
        long n = static_cast<long>(f);
        if (frame.MouseX < 0 || frame.MouseX > MaxRecordedMouseX || frame.MouseY < 0 ||
            frame.MouseY > MaxRecordedMouseY) {
            return Describe("frame %ld: mouse outside the screen", n);
        }
        if (frame.Buttons > 31 || frame.Focus > 7) {
            return Describe("frame %ld: button or focus bits out of range", n);
        }
        if (frame.EventCount > MaxEventsPerFrame) {
            return Describe("frame %ld: %ld events, more than allowed", n, frame.EventCount);
        }
        // The bound on the event list has to hold before the loop below indexes it.
        if (frame.FirstEvent != nextEvent || nextEvent + frame.EventCount > r.Events.size()) {
            return Describe("frame %ld: events out of order", n);
        }
        for (size_t e = nextEvent; e < nextEvent + frame.EventCount; e++) {
            std::string fault = CheckEvent(r.Events[e]);
            if (!fault.empty()) {
                return Describe("frame %ld: ", n) + fault;
            }
        }
        nextEvent += frame.EventCount;
    }
    // Each frame can be in order and still leave events over at the end of the list, which the
    // encoder would silently drop.
    if (nextEvent != r.Events.size()) {
        return "events that belong to no frame";
    }
    return "";
}

namespace {

struct Writer {
    std::string Bytes;
    // The mask lets U16 pass its whole value for the low byte: 0x1234 is written as 34 12.
    void U8(unsigned v) { Bytes.push_back(static_cast<char>(v & 0xff)); }
    void U16(unsigned v) {
        U8(v);
        U8(v >> 8);
    }
    void U32(uint32_t v) {
        U16(v & 0xffff);
        U16(v >> 16);
    }
};

struct Reader {
    const uint8_t* Data;
    size_t Size;
    size_t At = 0;
    // Subtracting avoids the overflow that At + n could have. It relies on At never passing Size,
    // which holds as long as reads are preceded by a sufficient Has, since U8 itself checks
    // nothing.
    bool Has(size_t n) const { return Size - At >= n; }
    unsigned U8() { return Data[At++]; }
    unsigned U16() {
        // The low byte is read in its own statement because C++ does not fix which operand of | is
        // evaluated first.
        unsigned low = U8();
        return low | (U8() << 8);
    }
    uint32_t U32() {
        uint32_t low = U16();
        return low | (static_cast<uint32_t>(U16()) << 16);
    }
};

} // namespace

std::string EncodeRecording(const Recording& r) {
    Writer w;
    // This is the exact final size: two frames with three events in all take 22 + 16 + 12 = 50
    // bytes.
    w.Bytes.reserve(RecordingHeaderSize + r.Frames.size() * RecordedFrameSize +
                    r.Events.size() * RecordedEventSize);
    for (char c : RecordingMagic) {
        w.U8(static_cast<unsigned char>(c));
    }
    w.U16(RecordingVersion);
    w.U16(OldestReadableRecordingVersion);
    for (uint8_t RecordedSettings::*field : RecordedSettingFields) {
        w.U8(r.Settings.*field);
    }
    w.U32(r.Seed);
    w.U32(static_cast<uint32_t>(r.Frames.size()));
    for (const RecordedFrame& frame : r.Frames) {
        w.U16(static_cast<uint16_t>(frame.MouseX));
        w.U16(static_cast<uint16_t>(frame.MouseY));
        w.U8(frame.Buttons);
        w.U8(frame.Focus);
        w.U8(frame.WorkMs);
        w.U8(frame.EventCount);
        for (uint32_t e = frame.FirstEvent; e < frame.FirstEvent + frame.EventCount; e++) {
            const RecordedEvent& event = r.Events[e];
            w.U8(event.Type);
            w.U8(event.Button);
            w.U16(event.Key);
        }
    }
    return w.Bytes;
}

// Clears *out first and fills it while reading, so after a failure it may hold part of a recording
// and should not be used.
bool DecodeRecording(const uint8_t* data, size_t size, Recording* out, std::string* error) {
    Reader in = {data, size};
    *out = Recording();
    if (!in.Has(4) || std::memcmp(data, RecordingMagic, 4) != 0) {
        *error = "not a recording (bad magic word)";
        return false;
    }
    in.At = 4;
    // The versions come first: a later layout may have another header.
    if (!in.Has(4)) {
        *error = "truncated header";
        return false;
    }
    unsigned version = in.U16();
    unsigned readableBy = in.U16();
    if (version < OldestReadableRecordingVersion) {
        *error = Describe("recording version %ld is too old: this reader accepts %ld and later",
                          version, OldestReadableRecordingVersion);
        return false;
    }
    // A newer file is accepted if it declares that this reader suffices: version 2 readable by 1
    // passes, version 2 readable by 2 does not. A file that needs a reader newer than its own
    // version contradicts itself and is refused too.
    if (readableBy > RecordingVersion || readableBy > version) {
        *error = Describe("recording version %ld is too new: it needs a reader of version %ld",
                          version, readableBy);
        return false;
    }
    // The magic word and both versions took 8 of the 22 header bytes; the remaining 14 are the
    // settings, seed and frame count.
    if (!in.Has(RecordingHeaderSize - 8)) {
        *error = "truncated header";
        return false;
    }
    for (uint8_t RecordedSettings::*field : RecordedSettingFields) {
        out->Settings.*field = static_cast<uint8_t>(in.U8());
    }
    out->Seed = in.U32();
    uint32_t frames = in.U32();
    if (frames > MaxRecordedFrames) {
        *error = Describe("%ld frames, more than the %ld allowed", frames, MaxRecordedFrames);
        return false;
    }
    // Every frame takes at least its fixed part, so a count the bytes cannot hold is
    // refused before anything is reserved for it.
    if ((size - in.At) / RecordedFrameSize < frames) {
        *error = Describe("truncated: %ld frames announced, room for at most %ld", frames,
                          static_cast<long>((size - in.At) / RecordedFrameSize));
        return false;
    }
    out->Frames.reserve(frames);
    for (uint32_t f = 0; f < frames; f++) {
        // The earlier test counted only the fixed parts, and events use up bytes as well. With two
        // frames announced in 16 bytes, one event in the first leaves 4 bytes, too few for the
        // second.
        if (!in.Has(RecordedFrameSize)) {
            *error = Describe("truncated in frame %ld", f);
            return false;
        }
        RecordedFrame frame = {};
        frame.MouseX = static_cast<int16_t>(in.U16());
        frame.MouseY = static_cast<int16_t>(in.U16());
        frame.Buttons = static_cast<uint8_t>(in.U8());
        frame.Focus = static_cast<uint8_t>(in.U8());
        frame.WorkMs = static_cast<uint8_t>(in.U8());
        frame.EventCount = static_cast<uint8_t>(in.U8());
        frame.FirstEvent = static_cast<uint32_t>(out->Events.size());
        if (frame.EventCount > MaxEventsPerFrame) {
            *error = Describe("frame %ld: %ld events, more than allowed", f, frame.EventCount);
            return false;
        }
        if (!in.Has(frame.EventCount * RecordedEventSize)) {
            *error = Describe("truncated in the events of frame %ld", f);
            return false;
        }
        for (int e = 0; e < frame.EventCount; e++) {
            RecordedEvent event = {};
            event.Type = static_cast<uint8_t>(in.U8());
            event.Button = static_cast<uint8_t>(in.U8());
            event.Key = static_cast<uint16_t>(in.U16());
            out->Events.push_back(event);
        }
        out->Frames.push_back(frame);
    }
    if (in.At != size) {
        *error = Describe("%ld bytes after the last frame", static_cast<long>(size - in.At));
        return false;
    }
    // The loop bounded only counts and sizes; field values are tested here. A stored mouse
    // coordinate of 0xFFFF, for example, has become -1 and is refused.
    std::string fault = CheckRecording(*out);
    if (!fault.empty()) {
        *error = fault;
        return false;
    }
    return true;
}

bool ReadRecordingFile(const std::string& path, Recording* out, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *error = "cannot open " + path;
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!DecodeRecording(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out,
                         error)) {
        *error = path + ": " + *error;
        return false;
    }
    return true;
}

bool WriteRecordingFile(const std::string& path, const Recording& recording, std::string* error) {
    // Checking before the file is opened keeps an invalid recording from truncating an existing
    // file, and meets the encoder's precondition.
    std::string fault = CheckRecording(recording);
    if (!fault.empty()) {
        *error = fault;
        return false;
    }
    std::string bytes = EncodeRecording(recording);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Stream errors persist, so this one test also catches a failed open or write; flushing brings
    // out errors that buffering would still hide.
    if (!file.flush()) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}
