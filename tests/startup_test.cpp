// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "audio/sound.h"
#include "game/game_state.h"
#include "game/sound_effects.h"
#include "gfx/screen.h"
#include "gfx/sprite_sheet.h"
#include "harness/script.h"
#include "platform/game_random.h"
#include "shell/outer_loop.h"
#include "shell/startup.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

// A scratch directory laid out like the game's run directory, with a synthetic sheet
// whose left wall holds one marked pixel in each copy.
class StartUpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ScriptReset();
        GameSettings = DefaultSettings;
        std::memset(HighScoreTable, 0, sizeof HighScoreTable);
        std::filesystem::create_directories("data/sounds");
        WriteBytes(MusicFileName, "module");
        for (const SoundFile& file : SoundFiles) {
            WriteBytes(file.Path, "wave");
        }
        OpenTestScreen(false);
        MakeBlankSheet();
        SetSheetPixel(3, 480 + 5, 17); // coarse left wall
        SetSheetPixel(6, 10, 18);      // fine left wall
        SDL_SaveBMP(SpriteSheet, SpriteSheetFileName);
    }
    int RunStartUp(std::string* output) {
        testing::internal::CaptureStdout();
        int status = StartUp();
        *output = testing::internal::GetCapturedStdout();
        return status;
    }
    ScratchDir dir;
};

TEST_F(StartUpTest, FirstRunOpensTheSmallWindowAndStartsTheMusic) {
    std::string output;
    ASSERT_EQ(RunStartUp(&output), 0);
    EXPECT_EQ(output, "");
    EXPECT_EQ(Screen->w, 320);
    EXPECT_EQ(Screen->h, 240);
    EXPECT_EQ(Screen->format->BitsPerPixel, 16);
    EXPECT_EQ(std::string(HighScoreTable[0].Name, 4), std::string("DXK\0", 4));
    EXPECT_EQ(HighScoreTable[0].Points, 8000);
    EXPECT_EQ(HighScoreTable[7].Points, 1000);
    EXPECT_EQ(GameState.BallSpeed, 1.5f);
    EXPECT_EQ(GameRandomSeed, 1999u);

    // Mixer set-up, then the music and the eleven effects in order, then the music plays.
    ASSERT_GE(Script.Audio.size(), 4u);
    EXPECT_EQ(Script.Audio[0].Call, "OpenAudio");
    EXPECT_EQ(Script.Audio[1].Call, "AllocateChannels");
    EXPECT_EQ(Script.Audio[1].Channel, 4);
    EXPECT_EQ(Script.Audio[2].Call, "Volume");
    EXPECT_EQ(Script.Audio[2].Channel, -1);
    EXPECT_EQ(Script.Audio[2].Loops, 42);
    EXPECT_EQ(Script.Audio[3].Call, "PlayMusic");
    EXPECT_EQ(Script.Audio[3].Loops, -1);
    ASSERT_EQ(Script.Loaded.size(), 12u);
    EXPECT_EQ(Script.Loaded[0], MusicFileName);
    for (int i = 0; i < SoundCount; i++) {
        EXPECT_EQ(Script.Loaded[1 + i], SoundFiles[i].Path);
    }

    // The sheet is keyed and tinted with the first level's colour, the frame drawn.
    EXPECT_TRUE(SpriteSheet->flags & SDL_SRCCOLORKEY);
    SDL_Color full = SpriteSheet->format->palette->colors[253];
    EXPECT_EQ(full.r, 150);
    EXPECT_EQ(full.g, 100);
    EXPECT_EQ(full.b, 180);
    EXPECT_EQ(ScreenRGB(3, 5), PaletteRGB(17));
    // Into both buffers: two presentations through the seam, and no frame yet.
    EXPECT_EQ(Script.Presents, 2);
    EXPECT_EQ(Script.Frame, 0);
}

TEST_F(StartUpTest, SettingsChooseTheModeAndTheMusic) {
    GameSettings.HiRes = 1;
    GameSettings.Music = 0;
    ASSERT_EQ(SaveSettings(), 0);
    GameSettings = DefaultSettings;
    std::string output;
    ASSERT_EQ(RunStartUp(&output), 0);
    EXPECT_EQ(Screen->w, 640);
    EXPECT_EQ(Screen->h, 480);
    EXPECT_TRUE(ScriptAudioCalls("PlayMusic").empty());
    EXPECT_EQ(ScreenRGB(6, 10), PaletteRGB(18)); // the fine copy at 640 x 480
}

TEST_F(StartUpTest, MissingContentFilesStaySilent) {
    std::filesystem::remove_all("data");
    std::string output;
    ASSERT_EQ(RunStartUp(&output), 0);
    EXPECT_EQ(MusicTrack, nullptr);
    for (Mix_Chunk* chunk : SoundChunks) {
        EXPECT_EQ(chunk, nullptr);
    }
    PlaySound(SoundWall);
    EXPECT_TRUE(ScriptAudioCalls("PlayChannel").empty());
    EXPECT_TRUE(ScriptAudioCalls("PlayMusic").empty());
}

TEST_F(StartUpTest, FailuresPrintTheirMessageAndReturnOne) {
    std::string output;
    Script.OpenAudioResult = -1;
    EXPECT_EQ(RunStartUp(&output), 1);
    EXPECT_EQ(output, "Unable to open audio\n");
    ScriptReset();

    std::remove(SpriteSheetFileName);
    EXPECT_EQ(RunStartUp(&output), 1);
    EXPECT_EQ(output.rfind("Unable to load gfxdata file: ", 0), 0u) << output;
    EXPECT_GT(output.size(), std::strlen("Unable to load gfxdata file: \n"));
    EXPECT_EQ(output.back(), '\n');
    // The music was already started when the sheet was found missing.
    EXPECT_EQ(ScriptAudioCalls("PlayMusic").size(), 1u);
}

TEST_F(StartUpTest, RefusesASheetThatWouldDrawGarbage) {
    struct Case {
        int w, h, bpp;
        const char* reason;
    } cases[] = {{1440, 720, 24, "not an 8-bit palettized image"},
                 {1439, 720, 8, "smaller than 1440 x 720"},
                 {1440, 700, 8, "smaller than 1440 x 720"}};
    for (const Case& c : cases) {
        SDL_Surface* sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, c.w, c.h, c.bpp, 0, 0, 0, 0);
        SDL_SaveBMP(sheet, SpriteSheetFileName);
        SDL_FreeSurface(sheet);
        std::string output;
        EXPECT_EQ(RunStartUp(&output), 1);
        EXPECT_EQ(output.rfind("Unable to load gfxdata file: ", 0), 0u) << output;
        EXPECT_NE(output.find(c.reason), std::string::npos) << output;
    }
    WriteBytes(SpriteSheetFileName, "BM not really a bitmap");
    std::string output;
    EXPECT_EQ(RunStartUp(&output), 1);
    EXPECT_EQ(output.rfind("Unable to load gfxdata file: ", 0), 0u) << output;
}

// The file's own header decides, before SDL expands a 1- or 4-bit image to 8 bits or
// takes a height it cannot negate; a named pipe in the sheet's place does not block.
TEST_F(StartUpTest, RefusesASheetByItsOwnHeader) {
    SDL_Surface* sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, 1440, 720, 8, 0, 0, 0, 0);
    SDL_SaveBMP(sheet, SpriteSheetFileName);
    SDL_FreeSurface(sheet);
    const std::string good = ReadBytes(SpriteSheetFileName);
    const std::string notEightBit = "quenvarix.dat is not an 8-bit palettized image";
    struct Case {
        size_t At;
        std::string Bytes;
        std::string Message; // empty: the sheet loads
    } cases[] = {
        {28, std::string("\1\0", 2), notEightBit},
        {28, std::string("\4\0", 2), notEightBit},
        {22, std::string("\0\0\0\x80", 4), "quenvarix.dat has an impossible height in its header"},
        {22, std::string("\x30\xFD\xFF\xFF", 4), ""}}; // -720: top-down, fine
    for (const Case& c : cases) {
        std::string bytes = good;
        bytes.replace(c.At, c.Bytes.size(), c.Bytes);
        WriteBytes(SpriteSheetFileName, bytes);
        std::string output;
        EXPECT_EQ(RunStartUp(&output), c.Message.empty() ? 0 : 1) << output;
        if (!c.Message.empty()) {
            EXPECT_EQ(output, "Unable to load gfxdata file: " + c.Message + "\n");
        }
        ScriptReset();
    }
    std::remove(SpriteSheetFileName);
    mkfifo(SpriteSheetFileName, 0644);
    std::string output;
    EXPECT_EQ(RunStartUp(&output), 1);
    EXPECT_EQ(output, "Unable to load gfxdata file: quenvarix.dat is not a regular file\n");
}

TEST_F(StartUpTest, EscapeAndCloseSaveTheSettings) {
    std::string output;
    ASSERT_EQ(RunStartUp(&output), 0);
    Script.Ticks = 1000;
    ScriptQueueQuit(1100);
    EXPECT_EQ(RunOuterLoop(), 0);
    EXPECT_EQ(ReadBytes(SettingsFileName).size(), 92u);
    EXPECT_GE(Script.Delays.size(), 4u); // it ran paced frames until the close
    std::remove(SettingsFileName);

    ScriptQueueKey(Script.Ticks + 50, SDLK_ESCAPE);
    EXPECT_EQ(RunOuterLoop(), 0);
    EXPECT_EQ(ReadBytes(SettingsFileName).size(), 92u);
    EXPECT_EQ(GameState.QuitRequested, 1);
}

TEST_F(StartUpTest, FailedSaveOnEscapeShowsSaveErrorAndWaitsForAKey) {
    std::string output;
    ASSERT_EQ(RunStartUp(&output), 0);
    // The file is a link into a directory that does not exist: the save cannot be written.
    ASSERT_EQ(symlink("missing/Quenvarix.his", SettingsFileName), 0);
    ScriptQueueKey(Script.Ticks + 40, SDLK_ESCAPE);
    ScriptQueueKey(Script.Ticks + 500, SDLK_SPACE);
    Script.TicksPerPoll = 1;
    EXPECT_EQ(RunOuterLoop(), 0);
    EXPECT_TRUE(Script.Events.empty()); // it waited for the key
    EXPECT_NE(access(SettingsFileName, F_OK), 0);
}
