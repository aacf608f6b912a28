// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/game_state.h"
#include "gfx/screen.h"
#include "gfx/text.h"
#include "harness/script.h"
#include "shell/outer_loop.h"
#include "shell/startup.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Entry {
    const char* Name; // three characters
    int32_t Points;
};

std::string BigEndian(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    return {static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8),
            static_cast<char>(u)};
}

// The settings file: 96, the six options, then each entry's four name bytes and points.
std::string SettingsFile(const std::vector<Entry>& table) {
    std::string bytes = BigEndian(96);
    for (int32_t option : {0, 0, 1, 1, 1, 1}) {
        bytes += BigEndian(option);
    }
    for (const Entry& e : table) {
        bytes += std::string(e.Name, 3) + '\0' + BigEndian(e.Points);
    }
    return bytes;
}

// The screen's pixels in a rectangle, row by row.
std::vector<Uint32> Pixels(int x0, int y0, int w, int h) {
    std::vector<Uint32> out;
    for (int y = y0; y < y0 + h; y++) {
        for (int x = x0; x < x0 + w; x++) {
            out.push_back(ScreenRGB(x, y));
        }
    }
    return out;
}

// True when the panel already shows `value` there: drawing it again changes nothing.
bool PanelShows(int32_t value, int x, int y, int digits) {
    const std::vector<Uint32> before = Pixels(x, y, 8 * digits, 12);
    DrawNumber(value, x, y, digits, false);
    const bool same = Pixels(x, y, 8 * digits, 12) == before;
    DrawNumber(value + 1, x, y, digits, false); // and another figure does show
    const bool other = Pixels(x, y, 8 * digits, 12) != before;
    DrawNumber(value, x, y, digits, false);
    return same && other;
}

} // namespace

// One sitting at the game, through the real outer loop: the title, START, a game lost on
// purpose with the pointer kept away from the ball (served straight up, it falls back
// where the paddle no longer is, five times), the name "ABC" chosen with the mouse
// (a letter is MouseX div 4 plus 32: 'A' at x 132-135, 'B' 136-139, 'C' 140-143) and
// three clicks, the table shown for its 250 frames, the save, and the title again. The
// table on disk has low scores below its first two, so the game's score enters at slot 2.
TEST(EndToEndSession, ALostGameIsNamedSavedAndShownOnTheTitle) {
    ContentScratchDir dir;
    const std::vector<Entry> before = {{"TOP", 90000}, {"TWO", 20000}, {"LOW", 15}, {"LOX", 12},
                                       {"LOY", 9},     {"LOZ", 6},     {"TIN", 3},  {"ONE", 1}};
    WriteBytes("Quenvarix.his", SettingsFile(before));
    ASSERT_EQ(StartUp(), 0);

    ScriptMouseAtFrame(0, 120, 184); // on START
    ScriptQueueEventAtFrame(2, ScriptClickEvent());
    // Then the pointer sweeps right at half a pixel a frame from x 16 to 191, over and over.
    // A ball served straight up is back at the paddle's height 174 to 259 frames later
    // (from the lowest brick row, or from the top wall once its column is clear), when
    // the paddle is 46 pixels or more from where it was served: too far to meet it.
    // Five serves end the game well before frame 3000; the naming then waits for these
    // events.
    const int naming = 3000;
    for (int frame = 10; frame < naming; frame++) {
        ScriptMouseAtFrame(frame, 16 + frame / 2 % 176, 150);
    }
    const int letters[] = {133, 137, 141};
    for (int i = 0; i < 3; i++) {
        ScriptMouseAtFrame(naming + 10 * i, letters[i], 150);
        ScriptQueueEventAtFrame(naming + 10 * i, ScriptMotionEvent());
        ScriptQueueEventAtFrame(naming + 10 * i + 5, ScriptClickEvent());
    }
    // After the table's 250 frames and the save, a hundred frames of the title.
    Script.StopAtFrame = naming + 25 + 250 + 100;
    try {
        RunOuterLoop();
        FAIL() << "the program ended by itself";
    } catch (const ScriptStopped&) {
    }

    const int32_t score = GameState.Score;
    EXPECT_GE(score, 50) << "five bricks at least, one per serve";
    EXPECT_EQ(GameState.Lives, 0);
    EXPECT_EQ(GameState.DemoMode, 0);
    int bounces = 0, losses = 0;
    for (const AudioCall& call : ScriptAudioCalls("PlayChannel")) {
        bounces += call.Name == "data/sounds/base.wav";
        losses += call.Name == "data/sounds/explode2.wav";
        EXPECT_LT(call.Frame, naming) << call.Name << ": the game was over before the naming";
    }
    EXPECT_EQ(bounces, 0) << "the paddle never met the ball";
    EXPECT_EQ(losses, 5);

    // The entry at slot 2, the two above it kept, the rest one place down, "ONE" gone.
    const std::vector<Entry> after = {{"TOP", 90000}, {"TWO", 20000}, {"ABC", score}, {"LOW", 15},
                                      {"LOX", 12},    {"LOY", 9},     {"LOZ", 6},     {"TIN", 3}};
    for (size_t i = 0; i < after.size(); i++) {
        EXPECT_EQ(std::string(HighScoreTable[i].Name, 4), std::string(after[i].Name) + '\0')
            << "entry " << i;
        EXPECT_EQ(HighScoreTable[i].Points, after[i].Points) << "entry " << i;
    }
    const std::string file = ReadBytes("Quenvarix.his");
    EXPECT_EQ(file.size(), 92u);
    EXPECT_EQ(file, SettingsFile(after));

    // The panel beside the title shows the game's score and the level it was lost on.
    EXPECT_TRUE(PanelShows(score, 256, 120, 5)) << score;
    EXPECT_TRUE(PanelShows(1, 266, 208, 2));
    EXPECT_TRUE(PanelShows(0, 266, 164, 2)); // no lives left
}
