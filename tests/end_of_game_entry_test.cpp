// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The end-of-game step: the high-score check, naming with the mouse, the table display,
// the save (and a window closed on the way), and the restore after a demo or Escape.
#include "game/game_state.h"
#include "render/front_end_screens.h"
#include "shell/end_of_game.h"
#include "shell/front_end.h"
#include "shell/name_entry.h"
#include "tests/front_end_fixture.h"

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class EndOfGameTest : public FrontEndFixture {
  protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        ASSERT_EQ(SaveSettings(), 0);
        DefaultFile = ReadBytes(SettingsFileName);
        GameState.Lives = 0;
    }
    // The default table in memory and on disk, as a copy of the game that loaded it.
    void StartFromDefaultTable() {
        SetDefaultHighScores();
        WriteBytes(SettingsFileName, DefaultFile);
    }
    static std::string Name(int slot) { return std::string(HighScoreTable[slot].Name, 4); }
    static void QueueKey(int frame, SDLKey key) {
        ScriptQueueEventAtFrame(frame, ScriptKeyEvent(key));
    }
    // A motion event with the pointer at screen x, due at `frame`.
    static void QueueMotion(int frame, int x) {
        ScriptMouseAtFrame(frame, x, 100);
        ScriptQueueEventAtFrame(frame, ScriptMotionEvent());
    }
    static void QueueClick(int frame) { ScriptQueueEventAtFrame(frame, ScriptClickEvent()); }
    std::string DefaultFile;
};

TEST_F(EndOfGameTest, AScoreThatDoesNotQualifyChangesNothing) {
    for (int32_t score : {1000, 0, -5}) {
        GameState.Score = score;
        RunEndOfGame();
        EXPECT_EQ(Script.Frame, 0); // no naming, no table display
        EXPECT_EQ(ReadBytes(SettingsFileName), DefaultFile) << score;
        EXPECT_EQ(HighScoreTable[7].Points, 1000);
        EXPECT_EQ(Name(7), std::string("DXK\0", 4));
    }
}

// Strictly greater enters: ties go below. The entry is named (Escape at once keeps
// "A..") and the updated table is saved.
TEST_F(EndOfGameTest, AQualifyingScoreIsInsertedAndSaved) {
    struct Case {
        int32_t Score;
        int Slot;
    } cases[] = {{1001, 7}, {5000, 4}, {8001, 0}, {2000000, 0}};
    for (const Case& c : cases) {
        StartFromDefaultTable();
        ScriptReset();
        QueueKey(0, SDLK_ESCAPE); // ends the naming
        QueueKey(0, SDLK_ESCAPE); // skips the table
        GameState.Score = c.Score;
        RunEndOfGame();
        EXPECT_EQ(Script.Frame, 1) << c.Score; // the skip still draws one frame
        EXPECT_EQ(FullRedraw, 1);
        for (int i = 0; i < HighScoreCount; i++) {
            int32_t expected = i < c.Slot    ? 8000 - 1000 * i
                               : i == c.Slot ? c.Score
                                             : 8000 - 1000 * (i - 1);
            EXPECT_EQ(HighScoreTable[i].Points, expected) << c.Score << " entry " << i;
            EXPECT_EQ(Name(i), i == c.Slot ? std::string("A..\0", 4) : std::string("DXK\0", 4));
        }
        std::string file = ReadBytes(SettingsFileName);
        ASSERT_EQ(file.size(), 92u);
        EXPECT_EQ(file.substr(28 + 8 * c.Slot, 4), std::string("A..\0", 4)) << c.Score;
    }
}

TEST_F(EndOfGameTest, NamesAreChosenWithThePointerAndFixedByClicks) {
    struct Case {
        const char* What;
        std::string Expected;
    } cases[] = {{"escape first", "A.."},
                 {"one click on X", "XX."},
                 {"three clicks", "AAA"},
                 {"two clicks, move, click", "AA!"},
                 // The emptiest name the rules allow: three spaces, accepted as any other.
                 {"three spaces", "   "}};
    for (const Case& c : cases) {
        StartFromDefaultTable();
        ScriptReset();
        std::string what = c.What;
        if (what == "one click on X") {
            QueueMotion(0, 88 * 4 - 32 * 4 + 1); // glyph 56 is "X"
            QueueClick(0);
        } else if (what == "three clicks") {
            QueueClick(0);
            QueueClick(0);
            QueueClick(0);
        } else if (what == "three spaces") {
            QueueMotion(0, 0);
            QueueClick(0);
            QueueClick(0);
            QueueClick(0);
        } else if (what == "two clicks, move, click") {
            QueueClick(0);
            QueueClick(0);
            QueueMotion(0, 5);
            QueueClick(0);
        }
        QueueKey(0, SDLK_ESCAPE); // ends the naming if still on; else skips the table
        QueueKey(0, SDLK_ESCAPE);
        GameState.Score = 9000;
        RunEndOfGame();
        EXPECT_EQ(Name(0), c.Expected + std::string(1, '\0')) << c.What;
    }
}

TEST_F(EndOfGameTest, ThePointerSelectsFourScreenPixelsACharacter) {
    struct Case {
        int X;
        char Expected;
    } cases[] = {{0, ' '},   {3, ' '},   {4, '!'},   {7, '!'},  {132, 'A'},
                 {135, 'A'}, {236, '['}, {319, '['}, {235, 'Z'}};
    for (const Case& c : cases) {
        StartFromDefaultTable();
        ScriptReset();
        QueueMotion(0, c.X);
        QueueKey(0, SDLK_ESCAPE);
        QueueKey(0, SDLK_ESCAPE);
        GameState.Score = 9000;
        RunEndOfGame();
        EXPECT_EQ(HighScoreTable[0].Name[0], c.Expected) << "x " << c.X;
        EXPECT_EQ(Name(0).substr(1), std::string("..\0", 3));
    }
}

// Typed letters (as capitals), digits and spaces are fixed as clicks would fix them, the
// next position starting on the same character; Escape keeps what is chosen so far.
TEST_F(EndOfGameTest, TypedLettersDigitsAndSpacesAreFixedAsClicks) {
    struct Case {
        std::vector<SDLKey> Keys;
        std::string Expected;
    } cases[] = {{{SDLK_q, SDLK_7, SDLK_SPACE}, "Q7 "},
                 {{SDLK_z}, "ZZ."},
                 {{SDLK_0, SDLK_9}, "099"},
                 {{SDLK_b, SDLK_BACKSPACE, SDLK_c, SDLK_d}, "BCD"}};
    for (const Case& c : cases) {
        StartFromDefaultTable();
        ScriptReset();
        for (SDLKey key : c.Keys) {
            QueueKey(0, key);
        }
        QueueKey(0, SDLK_ESCAPE); // ends the naming if still on; else skips the table
        QueueKey(0, SDLK_ESCAPE);
        GameState.Score = 9000;
        RunEndOfGame();
        EXPECT_EQ(Name(0), c.Expected + std::string(1, '\0')) << c.Expected;
    }
}

// Other keys (Backspace, Return, the arrows) and buttons are ignored while naming; a key
// release follows the pointer.
TEST_F(EndOfGameTest, NamingIgnoresOtherKeysAndButtons) {
    ScriptMouseAtFrame(0, 4 * 40, 100); // "H"
    QueueKey(0, SDLK_BACKSPACE);
    QueueKey(0, SDLK_RETURN);
    QueueKey(0, SDLK_LEFT);
    ScriptQueueEventAtFrame(0, ScriptClickEvent(3));
    QueueKey(2, SDLK_ESCAPE);
    QueueKey(2, SDLK_ESCAPE);
    GameState.Score = 9000;
    RunEndOfGame();
    EXPECT_EQ(Name(0), std::string("A..\0", 4));
    EXPECT_EQ(Script.Frame, 3); // two naming frames and one table frame

    StartFromDefaultTable();
    ScriptReset();
    ScriptMouseAtFrame(0, 4 * 40, 100);
    ScriptQueueEventAtFrame(0, ScriptKeyEvent(SDLK_SPACE, SDL_KEYUP));
    QueueKey(0, SDLK_ESCAPE);
    QueueKey(0, SDLK_ESCAPE);
    RunEndOfGame();
    EXPECT_EQ(Name(0), std::string("H..\0", 4));
}

// The naming screen's texts, and the underline under the cursor on 25 frames of 50.
TEST_F(EndOfGameTest, TheNamingScreenBlinksItsUnderline) {
    for (int y = 0; y < 400; y++) { // an opaque background: each frame paints over the last
        for (int x = 640; x < 840; x++) {
            SetSheetPixel(x, y, 7);
        }
    }
    auto mark = [](char ch, Uint8 index) {
        int g = ch - 32;
        SetSheetPixel(320 + 16 * (g % 15) + 1, 592 + 14 * (g / 15) + 1, index);
        return PaletteRGB(index);
    };
    Uint32 underline = mark('-', 201), h = mark('H', 202), e = mark('E', 203);
    struct Case {
        int Frames;
        bool Shown;
    } cases[] = {{24, false}, {25, true}, {49, true}, {50, false}, {75, true}};
    for (const Case& c : cases) {
        StartFromDefaultTable();
        ScriptReset();
        GameState.QuitRequested = 0;
        FrameCounter = 0;
        ScriptQueueEventAtFrame(c.Frames, ScriptQuitEvent()); // the screen stays as drawn
        GameState.Score = 9000;
        EXPECT_EQ(ExitStatusOf([] { RunEndOfGame(); }), 0);
        EXPECT_EQ(FrameCounter, c.Frames);
        EXPECT_EQ(ScreenRGB(110 + 1, 168 + 1) == underline, c.Shown) << c.Frames;
        EXPECT_EQ(ScreenRGB(70 + 1, 110 + 1), h); // "HIGH SCORE!!!"
        EXPECT_EQ(ScreenRGB(60 + 1, 140 + 1), e); // "ENTER YOUR NAME"
    }
}

TEST_F(EndOfGameTest, TheTableStaysForUpTo250FramesUnlessSkipped) {
    struct Case {
        bool Skip;
        bool Click;
        int Frames;
    } cases[] = {{false, false, 250}, {true, true, 11}, {true, false, 11}};
    for (const Case& c : cases) {
        StartFromDefaultTable();
        ScriptReset();
        QueueKey(0, SDLK_ESCAPE);
        if (c.Skip) {
            ScriptQueueEventAtFrame(10, c.Click ? ScriptClickEvent() : ScriptKeyEvent(SDLK_ESCAPE));
        }
        GameState.Score = 9000;
        RunEndOfGame();
        EXPECT_EQ(Script.Frame, c.Frames);
        EXPECT_EQ(FrameCounter, c.Skip ? 251 : 250);
    }
}

// A window closed while naming or on the table saves the new entry, the name as far as
// it was chosen, and ends the program.
TEST_F(EndOfGameTest, AWindowClosedOnTheWaySavesTheNewEntry) {
    struct Case {
        bool DuringTable;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        StartFromDefaultTable();
        ScriptReset();
        GameState.QuitRequested = 0; // set by the previous case's close
        ASSERT_EQ(SaveSettings(), 0);
        QueueMotion(0, 88 * 4 - 32 * 4); // "X"
        QueueClick(0);
        if (c.DuringTable) {
            QueueKey(0, SDLK_ESCAPE);
        }
        ScriptQueueEventAtFrame(5, ScriptQuitEvent());
        GameState.Score = 7500;
        EXPECT_EQ(ExitStatusOf([] { RunEndOfGame(); }), 0);
        EXPECT_EQ(Script.Frame, 5);
        std::string file = ReadBytes(SettingsFileName);
        ASSERT_EQ(file.size(), 92u);
        EXPECT_EQ(file.substr(28 + 8, 8), std::string("XX.\0\0\0\x1d\x4c", 8));
        EXPECT_EQ(file.substr(28 + 16, 4), std::string("DXK\0", 4)); // 7000 moved down
    }
}

TEST_F(EndOfGameTest, AFailedSaveShowsSaveErrorAndTheNextSaveTriesAgain) {
    // The temporary file cannot be written: a file may not grow past 40 bytes.
    struct rlimit unlimited;
    getrlimit(RLIMIT_FSIZE, &unlimited);
    struct rlimit small = unlimited;
    small.rlim_cur = 40;
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    QueueKey(0, SDLK_ESCAPE);
    QueueKey(0, SDLK_ESCAPE);
    ScriptQueueKey(5000, SDLK_SPACE); // the key the notice waits for
    Script.TicksPerPoll = 1;
    GameState.Score = 9000;
    RunEndOfGame();
    EXPECT_TRUE(Script.Events.empty()); // it waited for the key
    EXPECT_EQ(ReadBytes(SettingsFileName), DefaultFile);
    EXPECT_EQ(HighScoreTable[0].Points, 9000); // still in memory

    setrlimit(RLIMIT_FSIZE, &unlimited);
    signal(SIGXFSZ, SIG_DFL);
    ScriptQueueKey(Script.Ticks + 100, SDLK_ESCAPE); // leaving from the front end
    EXPECT_EQ(ExitStatusOf([] { RunFrontEnd(); }), 0);
    EXPECT_EQ(ReadBytes(SettingsFileName).substr(28, 8), std::string("A..\0\0\0\x23\x28", 8));
}

// A demo (whatever it scored) or an abandoned game whose score does not enter puts back
// the score and level the title showed, and the panel shows them again.
TEST_F(EndOfGameTest, ADemoOrAnAbandonedGameRestoresThePanelFigures) {
    for (int d = 0; d < 10; d++) {
        SetSheetPixel(24 + 8 * d, 48 + 480, static_cast<Uint8>(10 + d)); // small digit d
    }
    for (bool demo : {true, false}) {
        FillScreen(0);
        GameState.DemoMode = demo;
        GameState.QuitRequested = !demo;
        GameState.SavedScore = 31415;
        GameState.SavedLevel = 7;
        GameState.Score = demo ? 999999 : 900;
        GameState.Lives = 3;
        LevelIndex = 12;
        RunEndOfGame();
        EXPECT_EQ(GameState.Score, 31415);
        EXPECT_EQ(LevelIndex, 7);
        EXPECT_EQ(GameState.DemoMode, 0);
        EXPECT_EQ(FullRedraw, 1);
        EXPECT_EQ(Script.Frame, 0);
        const int score[5] = {3, 1, 4, 1, 5};
        for (int i = 0; i < 5; i++) {
            EXPECT_EQ(ScreenRGB(256 + 8 * i, 120), PaletteRGB(static_cast<Uint8>(10 + score[i])));
        }
        EXPECT_EQ(ScreenRGB(266, 164), PaletteRGB(10));
        EXPECT_EQ(ScreenRGB(274, 164), PaletteRGB(13));
        EXPECT_EQ(ScreenRGB(266, 208), PaletteRGB(10));
        EXPECT_EQ(ScreenRGB(274, 208), PaletteRGB(17));
        EXPECT_EQ(ReadBytes(SettingsFileName), DefaultFile);
    }
}

// A table read from a damaged file: a name with no NUL, bytes outside the font and
// negative points draw as at most four cells, blanks and 0.
TEST_F(EndOfGameTest, ADamagedTableDrawsSafely) {
    for (int g = 0; g < 60; g++) {
        SetSheetPixel(320 + 16 * (g % 15) + 1, 592 + 14 * (g / 15) + 1,
                      static_cast<Uint8>(100 + g));
    }
    for (int d = 0; d < 10; d++) {
        SetSheetPixel(112 + 10 * d, 108 + 480, static_cast<Uint8>(10 + d)); // large digit d
    }
    std::string file = ReadBytes(SettingsFileName);
    file.replace(28, 8, std::string("\x01Z\xffQ\xff\xff\xff\xfe", 8)); // entry 0: -2 points
    file.replace(36, 4, "ABCD");                                       // entry 1: no NUL
    WriteBytes(SettingsFileName, file);
    ASSERT_EQ(LoadSettings(), 0);
    const Uint32 blank = 0x123456;
    FillScreen(blank);
    DrawHighScoreTable();

    auto glyphAt = [](int cell, int row) {
        return ScreenRGB(142 + 8 * cell + 1, 72 + 20 * row + 1);
    };
    auto glyph = [](char ch) { return PaletteRGB(static_cast<Uint8>(100 + ch - 32)); };
    Uint32 blankRGB = ScreenRGB(2, 2);
    EXPECT_EQ(glyphAt(0, 0), blankRGB);
    EXPECT_EQ(glyphAt(1, 0), glyph('Z'));
    EXPECT_EQ(glyphAt(2, 0), blankRGB);
    EXPECT_EQ(glyphAt(3, 0), glyph('Q'));
    EXPECT_EQ(glyphAt(4, 0), blankRGB);
    for (int cell = 0; cell < 4; cell++) {
        EXPECT_EQ(glyphAt(cell, 1), glyph("ABCD"[cell]));
    }
    EXPECT_EQ(glyphAt(4, 1), blankRGB); // nothing beyond the four bytes
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(ScreenRGB(80 + 9 * i, 68), PaletteRGB(10)) << "digit " << i; // 00000
    }
    EXPECT_EQ(ScreenRGB(80 + 9 * 4, 68 + 20 * 2), PaletteRGB(10 + 0)); // 6000 ends in 0
    EXPECT_EQ(ScreenRGB(80 + 9 * 1, 68 + 20 * 2), PaletteRGB(10 + 6));
}

} // namespace
