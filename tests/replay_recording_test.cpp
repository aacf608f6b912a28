// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "store/recording.h"
#include "tools/replay/input_script.h"

#include <SDL.h>

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Three frames with no, two and two events, since AddEvent adds to the latest frame. The values
// are picked to expose mistakes: 639 and 479 are the highest pointer positions allowed, and the
// seed's four bytes all differ, so a wrong byte order shows.
Recording Sample() {
    Recording r;
    r.Settings = {0, 1, 1, 0, 1, 0};
    r.Seed = 0xdeadbeef;
    AddFrame(&r, 0, 0, 0, 7, 0);
    AddFrame(&r, 639, 479, SDL_BUTTON(1), 6, 40);
    AddEvent(&r, {SDL_MOUSEBUTTONDOWN, 1, 0});
    AddEvent(&r, {SDL_KEYDOWN, 0, SDLK_ESCAPE});
    AddFrame(&r, 10, 20, 0, 7, 0);
    AddEvent(&r, {SDL_ACTIVEEVENT, 1, SDL_APPMOUSEFOCUS});
    AddEvent(&r, {SDL_QUIT, 0, 0});
    return r;
}

// Lets the tests build and cut recordings as strings, although the decoder takes a pointer and a
// length.
bool Decode(const std::string& bytes, Recording* out, std::string* error) {
    return DecodeRecording(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out,
                           error);
}

// Equal encodings cover whatever the format stores; the other checks give a more readable failure.
// A failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectSame(const Recording& a, const Recording& b) {
    EXPECT_EQ(EncodeRecording(a), EncodeRecording(b));
    EXPECT_EQ(a.Seed, b.Seed);
    ASSERT_EQ(a.Frames.size(), b.Frames.size());
    ASSERT_EQ(a.Events.size(), b.Events.size());
}

} // namespace

TEST(RecordingFormat, EncodesAFixedLittleEndianLayoutAndReadsItBack) {
    Recording r = Sample();
    std::string bytes = EncodeRecording(r);
    // The size proves that nothing is stored beyond the header, three frames and four events.
    ASSERT_EQ(bytes.size(), RecordingHeaderSize + 3 * RecordedFrameSize + 4 * RecordedEventSize);
    EXPECT_EQ(bytes.substr(0, 4), "QVXR");
    EXPECT_EQ(bytes[4], 1); // version 1, readable by version 1 readers
    EXPECT_EQ(bytes[6], 1);
    // The length is given because the text contains zero bytes, at which a string built from the
    // literal alone would end.
    EXPECT_EQ(bytes.substr(8, 6), std::string("\0\1\1\0\1\0", 6));
    EXPECT_EQ(static_cast<uint8_t>(bytes[14]), 0xef); // the seed, low byte first
    EXPECT_EQ(static_cast<uint8_t>(bytes[17]), 0xde);
    EXPECT_EQ(bytes[18], 3); // frame count
    // Frame 1: x 639 (0x27f), y 479 (0x1df), buttons, focus, work, two events.
    EXPECT_EQ(bytes.substr(30, 8), std::string("\x7f\x02\xdf\x01\x01\x06\x28\x02", 8));

    Recording back;
    std::string error;
    ASSERT_TRUE(Decode(bytes, &back, &error)) << error;
    ExpectSame(r, back);
    EXPECT_EQ(back.Frames[1].MouseX, 639);
    EXPECT_EQ(back.Frames[1].WorkMs, 40);
    // The events of all frames share one list and a frame keeps the index of its first. Frame 2
    // starts at 2, after the two events of frame 1, so this is entry 3.
    EXPECT_EQ(back.Events[back.Frames[2].FirstEvent + 1].Type, SDL_QUIT);
}

TEST(RecordingFormat, RefusesWhatItCannotReadWithAMessage) {
    const std::string good = EncodeRecording(Sample());
    // Overwrites bytes in a copy without changing its length, so the other offsets stay where they
    // were.
    auto with = [&](size_t at, std::string bytes) {
        std::string s = good;
        s.replace(at, bytes.size(), bytes);
        return s;
    };
    // Each Message is a fragment of the expected error. The offsets follow from the layout, in
    // which a frame's events come directly after it: the header ends at 22, frame 1 starts at 30
    // with its event count at 37, and its first event starts at 38.
    struct Case {
        std::string Bytes;
        const char* Message;
    } cases[] = {
        {"", "bad magic"},
        {with(0, "QVXS"), "bad magic"},
        {with(4, std::string("\0\0", 2)), "too old"},     // version 0
        {with(4, std::string("\3\0\2\0", 4)), "too new"}, // needs a version 2 reader
        {good.substr(0, 12), "truncated header"},
        {good.substr(0, 6), "truncated header"},
        {std::string("QVXR\2\0\2\0", 8), "too new"}, // checked before the rest of the header
        {with(18, std::string("\x40\x42\x0f\0", 4)), "truncated: 1000000 frames"}, // room for 7
        {with(18, std::string("\xff\xff\xff\xff", 4)), "more than the"},
        {good.substr(0, good.size() - 1), "truncated in the events of frame 2"},
        {good.substr(0, RecordingHeaderSize + RecordedFrameSize + 3), "truncated"},
        {good + "x", "1 bytes after the last frame"},
        {with(37, "\x11"), "17 events"}, // frame 1's count
        {with(38, "\x09"), "unknown event type 9"},
        {with(8, "\x02"), "setting 0 is 2"},
        {with(22, "\x80\x02"), "mouse outside the screen"}, // x 640
    };
    for (const Case& c : cases) {
        // A new recording and message for each case, so text left by the previous one cannot
        // satisfy the search.
        Recording r;
        std::string error;
        EXPECT_FALSE(Decode(c.Bytes, &r, &error)) << c.Message;
        EXPECT_NE(error.find(c.Message), std::string::npos) << "got: " << error;
    }
}

// Any bytes at all: every prefix and a run of scrambled copies either decode to a
// recording that encodes back the same, or are refused with a message (the sanitizer
// build checks that nothing is read out of bounds).
TEST(RecordingFormat, SurvivesAnyBytes) {
    const std::string good = EncodeRecording(Sample());
    uint32_t dice = 12345;
    // A small generator with a fixed start, so a failing round can be repeated. The low bits of
    // such a generator repeat after short periods, so the upper 16 are used; the multiplication
    // wraps, which is well defined for unsigned numbers.
    auto next = [&dice] { return (dice = dice * 1103515245u + 12345u) >> 16; };
    int decoded = 0;
    for (int round = 0; round < 3000; round++) {
        // The first rounds take prefixes, from the empty one in round 0 to one byte short of the
        // whole. Every later round takes the whole recording and scrambles it.
        std::string bytes =
            good.substr(0, round < static_cast<int>(good.size()) ? round : good.size());
        if (round >= static_cast<int>(good.size())) {
            // One to four bytes are overwritten. The same place can be hit twice or receive the
            // value it had, so a round may change less than that.
            for (int flips = 1 + next() % 4; flips > 0; flips--) {
                bytes[next() % bytes.size()] = static_cast<char>(next());
            }
        }
        Recording r;
        std::string error;
        if (Decode(bytes, &r, &error)) {
            decoded++;
            // The first 8 bytes hold the magic and the version fields and are left out, as an
            // accepted but altered version need not be written back the same. Cutting them off is
            // possible because whatever decodes has a full header.
            EXPECT_EQ(EncodeRecording(r).substr(8), bytes.substr(8));
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
    EXPECT_GT(decoded, 0); // some scrambles land on valid values and must still read
}

TEST(InputScript, BuildsFramesFromCommands) {
    Recording r;
    std::string error;
    ASSERT_TRUE(ParseInputScript("settings 0 1 1 1 0 1  # hires, no scrolling\n"
                                 "seed 7\nframes 6\n"
                                 "1 move 30 40\n"
                                 "2 press\n"
                                 "2 key escape\n"
                                 "3 focus lost\n"
                                 "3 work 55\n"
                                 "4 release\n"
                                 "4 focus full\n"
                                 "5 quit\n",
                                 &r, &error))
        << error;
    EXPECT_EQ(r.Settings.HiRes, 1);
    EXPECT_EQ(r.Settings.Scrolling, 0);
    EXPECT_EQ(r.Seed, 7u);
    // Stops the test on a wrong count, since the lines below index up to frame 5.
    ASSERT_EQ(r.Frames.size(), 6u);
    // The pointer and the held button stay from their frame on; work is one frame's.
    EXPECT_EQ(r.Frames[0].MouseX, 0);
    EXPECT_EQ(r.Frames[5].MouseX, 30);
    // The press in frame 2 is still held in frame 3, which has no button command of its own; the
    // release in frame 4 clears it.
    EXPECT_EQ(r.Frames[3].Buttons, SDL_BUTTON(1));
    EXPECT_EQ(r.Frames[4].Buttons, 0);
    // Losing focus takes away only the mouse focus bit, so 7 becomes 6 until "focus full" restores
    // it.
    EXPECT_EQ(r.Frames[3].Focus, SDL_APPINPUTFOCUS | SDL_APPACTIVE);
    EXPECT_EQ(r.Frames[4].Focus, 7);
    EXPECT_EQ(r.Frames[3].WorkMs, 55);
    EXPECT_EQ(r.Frames[4].WorkMs, 0);
    // Frame 2: the button goes down, then Escape goes down and up, in the script's order.
    ASSERT_EQ(r.Frames[2].EventCount, 3);
    // Points into the shared event list; the three entries read below are covered by the count
    // just checked.
    const RecordedEvent* e = &r.Events[r.Frames[2].FirstEvent];
    EXPECT_EQ(e[0].Type, SDL_MOUSEBUTTONDOWN);
    EXPECT_EQ(e[1].Type, SDL_KEYDOWN);
    EXPECT_EQ(e[1].Key, SDLK_ESCAPE);
    EXPECT_EQ(e[2].Type, SDL_KEYUP);

    Recording again;
    // Writes the recording out as a script and parses that again, so the two directions must agree
    // on every encoded value.
    ASSERT_TRUE(ParseInputScript(RecordingToScript(r), &again, &error)) << error;
    ExpectSame(r, again);
}

TEST(InputScript, NamesTheLineOfAFault) {
    struct Case {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"1 mouse 640 0\n", "line 1: mouse takes x"},
        {"\n2 key\n", "line 2: key takes a key"},
        {"3 motion\n2 motion\n", "line 2: frame numbers must not go down"},
        {"frames 2\n5 quit\n", "beyond the 2 frames"},
        {"1 jump\n", "unknown command"},
        {"settings 1 1 1\n", "six flags"},
        {"1 click 9\n", "button 1-5"},
        {"1 motion extra\n", "unexpected"},
    };
    for (const Case& c : cases) {
        Recording r;
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.Text, &r, &error)) << c.Text;
        EXPECT_NE(error.find(c.Message), std::string::npos) << c.Text << " gave: " << error;
    }
}

TEST(RandomInput, IsValidAndRepeatsForItsSeed) {
    RecordedSettings settings = {0, 0, 1, 1, 1, 1};
    Recording a = MakeRandomRecording(5, 4000, settings);
    Recording b = MakeRandomRecording(5, 4000, settings);
    Recording c = MakeRandomRecording(6, 4000, settings);
    // An empty string means the recording is valid.
    EXPECT_EQ(CheckRecording(a), "");
    EXPECT_EQ(EncodeRecording(a), EncodeRecording(b));
    EXPECT_NE(EncodeRecording(a), EncodeRecording(c));
    // It does what soak runs need: clicks, P, focus loss and late frames all occur.
    int clicks = 0, pauses = 0, unfocused = 0, late = 0, escapes = 0;
    // Focus and lateness are counted by frame and the keys and clicks by event; each comparison
    // adds 0 or 1.
    for (const RecordedFrame& f : a.Frames) {
        unfocused += (f.Focus & SDL_APPMOUSEFOCUS) ? 0 : 1;
        late += f.WorkMs > 0;
    }
    for (const RecordedEvent& e : a.Events) {
        clicks += e.Type == SDL_MOUSEBUTTONDOWN;
        pauses += e.Type == SDL_KEYDOWN && e.Key == SDLK_p;
        escapes += e.Type == SDL_KEYDOWN && e.Key == SDLK_ESCAPE;
    }
    EXPECT_GT(clicks, 10);
    EXPECT_GT(pauses, 2);
    EXPECT_GT(unfocused, 0);
    EXPECT_GT(late, 10);
    // Appended after a script, it starts from the script's last pointer position.
    Recording after;
    std::string error;
    ASSERT_TRUE(ParseInputScript("0 mouse 100 50\n1 buttons 1\n", &after, &error));
    AppendRandomInput(&after, 5, 100);
    // The script ends at frame 1 and so has two frames, 0 and 1, followed by the 100 random ones.
    ASSERT_EQ(after.Frames.size(), 102u);
    EXPECT_EQ(CheckRecording(after), "");
    // Frame 2 is the first random one. It may lie up to 40 pixels from the script's 100, 50 on
    // each axis, so a start from any far-off place would fail.
    EXPECT_LE(std::abs(after.Frames[2].MouseX - 100), 40);
    EXPECT_LE(std::abs(after.Frames[2].MouseY - 50), 40);
    // With the last argument false the recording must hold no Escape press, so nothing in the
    // random input presses that key during a long run.
    Recording calm = MakeRandomRecording(5, 4000, settings, false);
    for (const RecordedEvent& e : calm.Events) {
        EXPECT_FALSE(e.Type == SDL_KEYDOWN && e.Key == SDLK_ESCAPE);
    }
}
