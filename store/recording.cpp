// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "store/recording.h"

#include "platform/fnv1a.h"
#include "platform/input_log.h"
#include "store/file_read.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>

// Builds, checks, encodes and decodes two kinds of recording that share a magic word and a version
// field: a scripted run, stored frame by frame with its events, and a kept game, stored as a start
// state plus an input log with a checksum at the end. Bytes pass from a bounded file read through
// a decoder that checks sizes before it reads, and then through range checks on the content.
// Checks return an empty string for no fault, otherwise the first fault found. A decoder that
// fails may leave its output partly filled, so callers go by the returned bool.
void AddFrame(Recording* recording, int mouseX, int mouseY, uint8_t buttons, uint8_t focus,
              uint8_t workMs) {
    RecordedFrame frame = {};
    frame.MouseX = static_cast<int16_t>(mouseX);
    frame.MouseY = static_cast<int16_t>(mouseY);
    frame.Buttons = buttons;
    frame.Focus = focus;
    frame.WorkMs = workMs;
    // The frame's events will start at the present end of the shared event list. This holds
    // because AddEvent appends to the newest frame, so a frame's events must all be added before
    // the next frame is.
    frame.FirstEvent = static_cast<uint32_t>(recording->Events.size());
    recording->Frames.push_back(frame);
}

// Needs at least one AddFrame before it, since back() on an empty list is undefined. A full frame
// refuses the event and leaves the recording unchanged.
bool AddEvent(Recording* recording, RecordedEvent event) {
    RecordedFrame& frame = recording->Frames.back();
    if (frame.EventCount >= MaxEventsPerFrame) {
        return false;
    }
    recording->Events.push_back(event);
    frame.EventCount++;
    return true;
}

// The format must use %lld for its numbers, as both values are passed as long long. A format with
// one number ignores b, and text beyond 159 characters is cut off.
static std::string Describe(const char* format, long long a, long long b = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Each event type uses some of the fields, and the unused ones must be zero. Returns the fault
// without its place; CheckRecording puts the frame number in front.
static std::string CheckEvent(const RecordedEvent& e) {
    switch (e.Type) {
    case RecordedKeyDown:
    case RecordedKeyUp:
        if (e.Key == 0 || e.Key >= RecordedKeyLimit || e.Button != 0) {
            return "key event with key " + std::to_string(e.Key) + ", button " +
                   std::to_string(e.Button);
        }
        return "";
    case RecordedButtonDown:
    case RecordedButtonUp:
        if (e.Button < 1 || e.Button > 5 || e.Key != 0) {
            return "button event with button " + std::to_string(e.Button);
        }
        return "";
    // A focus event reuses the two fields: Button holds the gain, 0 or 1, and Key the state, 1 to
    // 7, so a focus event with no state is refused.
    case RecordedActive:
        if (e.Button > 1 || e.Key < 1 || e.Key > 7) {
            return "focus event with gain " + std::to_string(e.Button) + ", state " +
                   std::to_string(e.Key);
        }
        return "";
    case RecordedMotion:
    case RecordedQuit:
        if (e.Key != 0 || e.Button != 0) {
            return "motion or quit event with a key or button";
        }
        return "";
    default:
        return "unknown event type " + std::to_string(e.Type);
    }
}

// Run on both paths, by WriteRecordingFile before encoding and by DecodeRecording after reading,
// so a file that this code writes also passes these checks when it is read back.
std::string CheckRecording(const Recording& r) {
    for (int i = 0; i < RecordedSettingCount; i++) {
        // The table holds pointers to members, so one loop reaches every listed setting.
        // EncodeRecording and DecodeRecording walk the same table, and its order is therefore part
        // of the file layout.
        const uint8_t flag = r.Settings.*RecordedSettingFields[i];
        if (flag > 1) {
            return Describe("setting %lld is %lld, not 0 or 1", i, flag);
        }
    }
    if (r.Frames.size() > MaxRecordedFrames) {
        return Describe("%lld frames, more than the %lld allowed",
                        static_cast<long long>(r.Frames.size()), MaxRecordedFrames);
    }
    // The frames must divide the event list among them in order, without gaps or overlaps. Frames
    // with 2, 0 and 3 events need FirstEvent 0, 2 and 2, and a list of exactly 5 events.
    size_t nextEvent = 0;
    for (size_t f = 0; f < r.Frames.size(); f++) {
        const RecordedFrame& frame = r.Frames[f];
        long long n = static_cast<long long>(f);
        if (frame.MouseX < 0 || frame.MouseX > MaxRecordedMouseX || frame.MouseY < 0 ||
            frame.MouseY > MaxRecordedMouseY) {
            return Describe("frame %lld: mouse outside the screen", n);
        }
        // Five button bits allow values up to 31, and three focus bits values up to 7.
        if (frame.Buttons > 31 || frame.Focus > 7) {
            return Describe("frame %lld: button or focus bits out of range", n);
        }
        if (frame.EventCount > MaxEventsPerFrame) {
            return Describe("frame %lld: %lld events, more than allowed", n, frame.EventCount);
        }
        // Must come before the loop below, which indexes Events up to nextEvent + EventCount
        // without a check of its own.
        if (frame.FirstEvent != nextEvent || nextEvent + frame.EventCount > r.Events.size()) {
            return Describe("frame %lld: events out of order", n);
        }
        for (size_t e = nextEvent; e < nextEvent + frame.EventCount; e++) {
            std::string fault = CheckEvent(r.Events[e]);
            if (!fault.empty()) {
                return Describe("frame %lld: ", n) + fault;
            }
        }
        nextEvent += frame.EventCount;
    }
    // The loop has matched every frame to its events; whatever remains past the last frame's share
    // has no owner.
    if (nextEvent != r.Events.size()) {
        return "events that belong to no frame";
    }
    return "";
}

namespace {

// Collects the file's bytes with the low byte first, whatever the machine's own byte order:
// U16(0x1234) appends 34 then 12, in hex. Higher bits that do not fit are dropped.
struct Writer {
    std::string Bytes;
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

// The counterpart of Writer. The read methods do not check the end, so a caller must first ask Has
// for all the bytes it is about to take.
struct Reader {
    const uint8_t* Data;
    size_t Size;
    size_t At = 0;
    // At stays at or below Size as long as reads follow a successful Has, so the subtraction
    // cannot wrap. Writing it as At + n could overflow for a large n.
    bool Has(size_t n) const { return Size - At >= n; }
    unsigned U8() { return Data[At++]; }
    unsigned U16() {
        // The low byte is read in a statement of its own because the operands of | may be
        // evaluated in either order, and both reads move At. U32 does the same with its halves.
        unsigned low = U8();
        return low | (U8() << 8);
    }
    uint32_t U32() {
        uint32_t low = U16();
        return low | (static_cast<uint32_t>(U16()) << 16);
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
};

} // namespace

// Does not check its input: FirstEvent and EventCount are used as indexes into Events, so the
// recording should have passed CheckRecording, as WriteRecordingFile sees to.
std::string EncodeRecording(const Recording& r) {
    Writer w;
    w.Bytes.reserve(RecordingHeaderSize + r.Frames.size() * RecordedFrameSize +
                    r.Events.size() * RecordedEventSize);
    for (char c : RecordingMagic) {
        w.U8(static_cast<unsigned char>(c));
    }
    w.U16(RecordingVersion);
    // The second number is the oldest reader version that can still read this file, which
    // DecodeRecording compares with its own version.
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
        // FirstEvent is not stored. The events follow their frame directly, so the decoder gets it
        // back from the number of events read so far.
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

// Reads in the order EncodeRecording writes, and a change to one needs the same change in the
// other. Anything left over at the end is an error, as is anything that falls short.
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
        *error = Describe("recording version %lld is too old: this reader accepts %lld and later",
                          version, OldestReadableRecordingVersion);
        return false;
    }
    // A file newer than this reader is accepted if it says an older reader will do: a reader of
    // version 3 takes a version 5 file that names 3 and refuses one that names 4. A file that asks
    // for a reader newer than its own version contradicts itself and is refused too.
    if (readableBy > RecordingVersion || readableBy > version) {
        *error = Describe("recording version %lld is too new: it needs a reader of version %lld",
                          version, readableBy);
        return false;
    }
    // The 8 bytes already taken are the magic word and the two versions. This one check covers the
    // settings, the seed and the frame count below.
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
        *error = Describe("%lld frames, more than the %lld allowed", frames, MaxRecordedFrames);
        return false;
    }
    // Every frame takes at least its fixed part, so a count the bytes cannot hold is
    // refused before anything is reserved for it.
    if ((size - in.At) / RecordedFrameSize < frames) {
        *error = Describe("truncated: %lld frames announced, room for at most %lld", frames,
                          static_cast<long long>((size - in.At) / RecordedFrameSize));
        return false;
    }
    out->Frames.reserve(frames);
    for (uint32_t f = 0; f < frames; f++) {
        // The check on the frame count allowed for the fixed parts alone. Events of earlier frames
        // may have used up that room, so each frame is checked again.
        if (!in.Has(RecordedFrameSize)) {
            *error = Describe("truncated in frame %lld", f);
            return false;
        }
        RecordedFrame frame = {};
        // The cast brings back the sign: stored bytes FF FF become -1, which CheckRecording then
        // refuses as outside the screen.
        frame.MouseX = static_cast<int16_t>(in.U16());
        frame.MouseY = static_cast<int16_t>(in.U16());
        frame.Buttons = static_cast<uint8_t>(in.U8());
        frame.Focus = static_cast<uint8_t>(in.U8());
        frame.WorkMs = static_cast<uint8_t>(in.U8());
        frame.EventCount = static_cast<uint8_t>(in.U8());
        frame.FirstEvent = static_cast<uint32_t>(out->Events.size());
        if (frame.EventCount > MaxEventsPerFrame) {
            *error = Describe("frame %lld: %lld events, more than allowed", f, frame.EventCount);
            return false;
        }
        if (!in.Has(frame.EventCount * RecordedEventSize)) {
            *error = Describe("truncated in the events of frame %lld", f);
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
    // A frame count lower than the frames present would otherwise pass unnoticed, with the rest of
    // the run dropped.
    if (in.At != size) {
        *error = Describe("%lld bytes after the last frame", static_cast<long long>(size - in.At));
        return false;
    }
    // The steps above settle sizes and counts; the values of settings, mouse, buttons and events
    // are judged here.
    std::string fault = CheckRecording(*out);
    if (!fault.empty()) {
        *error = fault;
        return false;
    }
    return true;
}

bool ReadRecordingFile(const std::string& path, Recording* out, std::string* error) {
    std::string bytes;
    if (!ReadWholeFile(path, &bytes)) {
        *error = "cannot read " + path;
        return false;
    }
    if (!DecodeRecording(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out,
                         error)) {
        *error = path + ": " + *error;
        return false;
    }
    return true;
}

bool WriteRecordingFile(const std::string& path, const Recording& recording, std::string* error) {
    // Checked before the file is opened, since opening it for writing empties what was there. A
    // refused recording leaves an existing file as it was.
    std::string fault = CheckRecording(recording);
    if (!fault.empty()) {
        *error = fault;
        return false;
    }
    std::string bytes = EncodeRecording(recording);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush pushes out buffered bytes so that a failed write shows here. A failed open shows
    // here too, because the stream stays in its failed state.
    if (!file.flush()) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

// --- Version 2 ---

uint64_t GameRecordingChecksum(const uint8_t* data, size_t size) {
    Fnv1a h;
    for (size_t i = 0; i < size; i++) {
        h.Byte(data[i]);
    }
    return h.Value;
}

// Returns 0 for data that is too short or has another magic word. A version field of 0 gives the
// same result, so callers can treat 0 as no recording. The field has the same place in both kinds
// of file: bytes 02 00 after the magic word give 2.
unsigned RecordingFileVersion(const uint8_t* data, size_t size) {
    if (size < 6 || std::memcmp(data, RecordingMagic, 4) != 0) {
        return 0;
    }
    return static_cast<unsigned>(data[4] | data[5] << 8);
}

// The rules a version 2 file was played under, from the game version that made it; 0
// for a version no table row names.
static unsigned RulesOfVersion2(unsigned major, unsigned minor) {
    for (const Version2Rules& row : Version2RulesTable) {
        if (row.Major == major && row.Minor == minor) {
            return row.Rules;
        }
    }
    return 0;
}

// Also called by PlayGameRecording before it restores the state, so a recording that did not come
// through the decoder is held to the same ranges.
std::string CheckStartState(const uint32_t* words, size_t count) {
    // An exact count is required first, because the layout rows below index the words without a
    // check of their own.
    if (count != static_cast<size_t>(StartStateWords)) {
        return Describe("%lld words of start state, not the %lld of its layout",
                        static_cast<long long>(count), StartStateWords);
    }
    // A row describes Count words that lie Stride apart. With First 10, Count 3 and Stride 4 it
    // covers words 10, 14 and 18, which is how one row can check the same field of several
    // records.
    for (const StartStateField& field : StartStateLayout) {
        for (int i = 0; i < field.Count; i++) {
            const uint32_t word = words[field.First + i * field.Stride];
            // A double holds every 32-bit integer and every float exactly, so one comparison
            // serves all kinds. The word FFFFFFFF counts as 4294967295 here, and as -1 once the
            // row says Int.
            double value = word;
            if (field.Kind == StartWordKind::Int) {
                value = static_cast<int32_t>(word);
            } else if (field.Kind == StartWordKind::Float) {
                value = std::bit_cast<float>(word);
            }
            // A NaN fails both comparisons; an infinity lies outside every range.
            if (value >= field.Min && value <= field.Max && !(field.NotZero && value == 0)) {
                continue;
            }
            char name[48];
            // A repeated field is named with its index from 0; for a single one the index is
            // passed but not printed.
            std::snprintf(name, sizeof name, field.Count > 1 ? "%s %d" : "%s", field.Name, i);
            // Whole numbers as such, floats to their last digit.
            const char* format = field.Kind == StartWordKind::Float
                                     ? "start state: %s is %.9g, outside %.9g..%.9g"
                                 : field.NotZero ? "start state: %s is %.0f, not %.0f or %.0f"
                                                 : "start state: %s is %.0f, outside %.0f..%.0f";
            char text[200];
            // All three formats take the same arguments in the same order. The NotZero wording for
            // whole numbers names the two limits as the allowed values, which suits a range of -1
            // to 1 without 0.
            std::snprintf(text, sizeof text, format, name, value, field.Min, field.Max);
            return text;
        }
    }
    return "";
}

std::string EncodeGameRecording(const GameRecording& r) {
    Writer w;
    // The variable parts follow the header: four bytes for each start word, four for the log's
    // length, the log itself and eight for the checksum. MaxGameRecordingFileSize adds up the same
    // parts at their largest.
    w.Bytes.reserve(GameRecordingHeaderSize + 4 * r.StartState.size() + 4 + r.Stream.size() + 8);
    for (char c : RecordingMagic) {
        w.U8(static_cast<unsigned char>(c));
    }
    w.U16(GameRecordingVersion);
    // The version is written twice, the second time as the reader version needed.
    // DecodeGameRecording insists that the two are equal, unlike the scripted format.
    w.U16(GameRecordingVersion);
    w.U16(r.MadeByMajor);
    w.U16(r.MadeByMinor);
    w.U32(static_cast<uint32_t>(r.Points));
    for (char c : r.Name) {
        w.U8(static_cast<unsigned char>(c));
    }
    // The 64-bit date goes out as two 32-bit halves, low half first. It is made unsigned before
    // the shift, so a negative date also comes back unchanged.
    w.U32(static_cast<uint32_t>(static_cast<uint64_t>(r.Date)));
    w.U32(static_cast<uint32_t>(static_cast<uint64_t>(r.Date) >> 32));
    w.U16(r.Rules);
    w.U16(r.StartLayout);
    const SettingsRecord& s = r.Settings;
    // The order of this list is the file layout, and the list in DecodeGameRecording must match
    // it.
    for (int32_t v : {s.FullScreen, s.HiRes, s.SoundFx, s.Music, s.Scrolling, s.AnimBall}) {
        w.U32(static_cast<uint32_t>(v));
    }
    for (const HighScoreEntry& entry : r.Table) {
        for (char c : entry.Name) {
            w.U8(static_cast<unsigned char>(c));
        }
        w.U32(static_cast<uint32_t>(entry.Points));
    }
    w.U32(r.Seed);
    // The count has 16 bits in the file while the loop writes every word, so the two agree up to
    // 65535 words.
    w.U16(static_cast<unsigned>(r.StartState.size()));
    for (uint32_t word : r.StartState) {
        w.U32(word);
    }
    w.U32(static_cast<uint32_t>(r.Stream.size()));
    w.Bytes.append(reinterpret_cast<const char*>(r.Stream.data()), r.Stream.size());
    // Must come after all other content, since the sum covers every byte written so far, from the
    // magic word to the end of the log, but not itself.
    uint64_t sum =
        GameRecordingChecksum(reinterpret_cast<const uint8_t*>(w.Bytes.data()), w.Bytes.size());
    w.U32(static_cast<uint32_t>(sum));
    w.U32(static_cast<uint32_t>(sum >> 32));
    return w.Bytes;
}

// Every item of the log must be whole, of a known kind and in range.
static std::string CheckInputLog(const std::vector<uint8_t>& stream) {
    size_t at = 0;
    InputLogItem item;
    while (at < stream.size()) {
        // Reading an item moves at forward, so its start is kept for the messages. An empty log
        // passes.
        size_t itemAt = at;
        if (!ReadInputLogItem(stream.data(), stream.size(), &at, &item)) {
            return Describe("damaged game log at byte %lld", static_cast<long long>(itemAt));
        }
        bool bad = false;
        switch (item.Tag) {
        case LogEvent:
            // InputOther serves as the highest event type, so a type placed after it would be
            // refused. Focus events carry the gain in Button and the focus bits in Key.
            bad = item.Type > InputOther ||
                  (item.Type == InputFocus && (item.Button > 1 || item.Key > FullFocus));
            break;
        case LogMouse:
            bad = item.X < 0 || item.X > MaxRecordedMouseX || item.Y < 0 ||
                  item.Y > MaxRecordedMouseY;
            break;
        case LogFocus:
            bad = item.Focus > FullFocus;
            break;
        default:
            break;
        }
        if (bad) {
            return Describe("game log item out of range at byte %lld",
                            static_cast<long long>(itemAt));
        }
    }
    return "";
}

// Works from the outside in: version, sizes, checksum, rules, layout, then the values themselves.
// Damage is thus reported as damage and not as a strange value inside the game's state.
bool DecodeGameRecording(const uint8_t* data, size_t size, GameRecording* out, std::string* error) {
    *out = GameRecording();
    unsigned version = RecordingFileVersion(data, size);
    if (version == 0) {
        *error = size < 6 ? "truncated header" : "not a recording (bad magic word)";
        return false;
    }
    if (version < OldestGameRecordingVersion) {
        *error = Describe("recording version %lld is not a kept game (versions %lld and later)",
                          version, OldestGameRecordingVersion);
        return false;
    }
    if (version > GameRecordingVersion) {
        *error = Describe("recording version %lld is too new: this game reads kept games of "
                          "versions %lld to ",
                          version, OldestGameRecordingVersion) +
                 std::to_string(GameRecordingVersion);
        return false;
    }
    // The two layouts differ in the header: the current one also stores the rules and the start
    // layout, two 16-bit fields that the older one lacks.
    const size_t headerSize =
        version == GameRecordingVersion ? GameRecordingHeaderSize : Version2RecordingHeaderSize;
    // Starts at byte 6, past the magic word and the version that RecordingFileVersion has read.
    // The check below covers all fixed fields up to the count of start words.
    Reader in = {data, size, 6};
    if (!in.Has(headerSize - 6)) {
        *error = "truncated header";
        return false;
    }
    unsigned readableBy = in.U16();
    if (readableBy != version) {
        *error = Describe("a kept game of version %lld that needs a reader of version %lld",
                          version, readableBy);
        return false;
    }
    out->MadeByMajor = static_cast<uint16_t>(in.U16());
    out->MadeByMinor = static_cast<uint16_t>(in.U16());
    out->Points = in.I32();
    for (char& c : out->Name) {
        c = static_cast<char>(in.U8());
    }
    // Read in its own statement so that the low half is taken first; within one expression the
    // order of the two reads would be open.
    uint64_t low = in.U32();
    out->Date = static_cast<int64_t>(low | static_cast<uint64_t>(in.U32()) << 32);
    unsigned rules = 0;
    if (version == GameRecordingVersion) {
        rules = in.U16();
        out->StartLayout = static_cast<uint16_t>(in.U16());
    } else {
        // An older file names the game version that made it, not its rules, so these come from the
        // table. A version without a row gives 0, which has its own message further down.
        rules = RulesOfVersion2(out->MadeByMajor, out->MadeByMinor);
        out->StartLayout = 1;
    }
    out->Rules = static_cast<uint16_t>(rules);
    SettingsRecord& s = out->Settings;
    for (int32_t* field :
         {&s.FullScreen, &s.HiRes, &s.SoundFx, &s.Music, &s.Scrolling, &s.AnimBall}) {
        *field = in.I32();
    }
    for (HighScoreEntry& entry : out->Table) {
        for (char& c : entry.Name) {
            c = static_cast<char>(in.U8());
        }
        entry.Points = in.I32();
    }
    out->Seed = in.U32();
    unsigned words = in.U16();
    if (words > MaxStartStateWords) {
        *error = Describe("%lld words of start state, more than the %lld allowed", words,
                          static_cast<long long>(MaxStartStateWords));
        return false;
    }
    // The extra 4 bytes are the log's length, which is read right after the words.
    if (!in.Has(4 * static_cast<size_t>(words) + 4)) {
        *error = "truncated in the start state";
        return false;
    }
    out->StartState.resize(words);
    for (uint32_t& word : out->StartState) {
        word = in.U32();
    }
    uint32_t streamSize = in.U32();
    // The announced length is held to the log's capacity and then to the bytes really there, both
    // before the copy is made.
    if (streamSize > InputLogCapacity) {
        *error = Describe("a game log of %lld bytes, more than the %lld allowed", streamSize,
                          static_cast<long long>(InputLogCapacity));
        return false;
    }
    if (!in.Has(streamSize)) {
        *error = Describe("truncated: a game log of %lld bytes announced, %lld there", streamSize,
                          static_cast<long long>(size - in.At));
        return false;
    }
    out->Stream.assign(data + in.At, data + in.At + streamSize);
    in.At += streamSize;
    // Exactly the checksum's 8 bytes must remain. With 5 left the file is cut short; with 11 left,
    // 3 bytes follow the checksum.
    if (size - in.At != 8) {
        *error = size - in.At < 8 ? "truncated in the file's checksum"
                                  : Describe("%lld bytes after the file's checksum",
                                             static_cast<long long>(size - in.At - 8));
        return false;
    }
    // Computed before the stored sum is read, while in.At still marks the end of the bytes it
    // covers.
    uint64_t sum = GameRecordingChecksum(data, in.At);
    uint64_t stored = in.U32();
    stored |= static_cast<uint64_t>(in.U32()) << 32;
    if (stored != sum) {
        *error = "the file's checksum fails: the recording is damaged";
        return false;
    }
    // Whole and undamaged: now what it holds.
    if (!PlaysRules(rules)) {
        *error = rules == 0 ? Describe("recorded by Quenvarix %lld.", out->MadeByMajor) +
                                  std::to_string(out->MadeByMinor) +
                                  ", whose rules this game does not know"
                            : Describe("recorded under other rules: it needs rules %lld", rules);
        return false;
    }
    // CheckStartState interprets the words by this game's own layout, so a state of another layout
    // has to be turned away before it.
    if (out->StartLayout != StartStateLayoutVersion) {
        *error = Describe("a start state of layout %lld: this game reads layout %lld",
                          out->StartLayout, StartStateLayoutVersion);
        return false;
    }
    std::string fault = CheckStartState(out->StartState.data(), out->StartState.size());
    // The log is examined only when the start state passed, so the error names the first fault.
    if (fault.empty()) {
        fault = CheckInputLog(out->Stream);
    }
    if (!fault.empty()) {
        *error = fault;
        return false;
    }
    return true;
}

size_t MaxGameRecordingFileSize() {
    return GameRecordingHeaderSize + 4 * MaxStartStateWords + 4 + InputLogCapacity + 8;
}

// The largest scripted run: every frame with the most events.
static size_t MaxRecordingFileSize() {
    return RecordingHeaderSize +
           MaxRecordedFrames * (RecordedFrameSize + MaxEventsPerFrame * RecordedEventSize);
}

bool ReadWholeFile(const std::string& path, std::string* bytes) {
    // The kind of recording is known only once its bytes are in memory, so the limit is the larger
    // of the two. A missing file and a refused one both give false.
    size_t limit = std::max(MaxRecordingFileSize(), MaxGameRecordingFileSize());
    return ReadFileUpTo(path.c_str(), limit, bytes) == FileRead::Read;
}

bool ReadGameRecordingFile(const std::string& path, GameRecording* out, std::string* error) {
    std::string bytes;
    FileRead read = ReadFileUpTo(path.c_str(), MaxGameRecordingFileSize(), &bytes);
    // A missing file is told apart from one that exists but is too large, not a regular file or
    // unreadable. In either case the decoder is not run and *out keeps what it held.
    if (read != FileRead::Read) {
        *error = (read == FileRead::Missing ? "cannot open " : "cannot read ") + path;
        return false;
    }
    if (!DecodeGameRecording(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out,
                             error)) {
        *error = path + ": " + *error;
        return false;
    }
    return true;
}
