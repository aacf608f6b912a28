// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The options screen: opening and closing it, each toggle and what it controls, the
// screen reopened for a new mode (and a mode that cannot be set), and the save at exit.
#include "game/game_state.h"
#include "game/scroll.h"
#include "shell/front_end.h"
#include "shell/options_screen.h"
#include "shell/outer_loop.h"
#include "tests/front_end_fixture.h"

#include <dlfcn.h>

// Interposed on SDL for this test binary: while FailVideoModes is set, a request for a
// mode of that width (or every mode, for -1) fails as a driver would.
static int FailVideoModes = 0;
extern "C" SDL_Surface* SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
    using Real = SDL_Surface* (*)(int, int, int, Uint32);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_SetVideoMode"));
    if (FailVideoModes == -1 || FailVideoModes == width) {
        SDL_SetError("no such mode");
        return nullptr;
    }
    return real(width, height, bpp, flags);
}

namespace {

class FrontEndOptionsTest : public FrontEndFixture {
  protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        // A marked pixel in each copy of the left wall and of the panel.
        SetSheetPixel(3, 480 + 5, 17);
        SetSheetPixel(6, 10, 18);
        SetSheetPixel(300, 480 + 200, 19);
        SetSheetPixel(600, 400, 20);
        EnterTitle();
        FrontEnd.OptionsAnim = 16; // the options screen is open
    }
    void TearDown() override { FailVideoModes = 0; }

    // Clicks the middle of an option row or OK in the current mode, and runs the frame
    // that takes the click.
    void ClickItem(FrontItem item) {
        int scale = IsHiRes() ? 2 : 1;
        int x = item == OkButton ? 124 : 122;
        int y = item == OkButton ? 220 : OptionRowY(OptionRowOf(item)) + 10;
        ClickAtFrame(Script.Frame, x * scale, y * scale);
        RunFrontEndFrame();
        ASSERT_EQ(FrontEnd.Hover, item);
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; i++) {
            RunFrontEndFrame();
        }
    }
};

TEST(FrontEndOptionLabels, ShowEachFieldsValue) {
    GameSettings = {
        .FullScreen = 0, .HiRes = 1, .SoundFx = 0, .Music = 1, .Scrolling = 2, .AnimBall = 0};
    const char* expected[] = {"SCREEN MODE: WINDOW ", "RESOLUTION : 640X480",
                              "SOUND FX   :  NO    ", "MUSIC      :  YES   ",
                              "ANIM BALL  :  NO    ", "SCROLLING  :  YES   "};
    for (int row = 1; row <= OptionRows; row++) {
        EXPECT_STREQ(OptionLabel(row), expected[row - 1]) << row;
    }
    EXPECT_EQ(FlipOption(2), 1);
    EXPECT_EQ(FlipOption(0), 1);
    EXPECT_EQ(FlipOption(1), 0);
    EXPECT_EQ(FlipOption(-3), 4);
    EXPECT_EQ(FlipOption(INT32_MIN), INT32_MAX);
}

TEST_F(FrontEndOptionsTest, OptionsOpensAfterItsCollapseAndOkBringsTheTitleBack) {
    FrontEnd.OptionsAnim = 0;
    ClickAtFrame(Script.Frame, 120, 160); // OPTIONS
    RunFrontEndFrame();
    EXPECT_EQ(FrontEnd.OptionsAnim, 2);
    RunFrames(14);
    EXPECT_EQ(FrontEnd.OptionsAnim, 16);
    EXPECT_EQ(FrontEnd.Screen, FrontTitle);
    RunFrontEndFrame();
    EXPECT_EQ(FrontEnd.Screen, FrontOptions);

    ClickItem(OkButton);
    EXPECT_EQ(FrontEnd.OkAnim, 2);
    RunFrames(14);
    EXPECT_EQ(FrontEnd.Screen, FrontOptions);
    RunFrontEndFrame();
    EXPECT_EQ(FrontEnd.Screen, FrontTitle);
    EXPECT_EQ(FrontEnd.OptionsAnim, 0);
    EXPECT_EQ(FrontEnd.OkAnim, 0);
}

TEST_F(FrontEndOptionsTest, SoundAndMusicRowsDriveTheMixer) {
    ClickItem(OptionRowItem(3)); // effects off: nothing plays
    EXPECT_EQ(GameSettings.SoundFx, 0);
    EXPECT_TRUE(ScriptAudioCalls("PlayChannel").empty());
    ClickItem(OptionRowItem(3)); // on again: the wall sound once, whatever the option said
    EXPECT_EQ(GameSettings.SoundFx, 1);
    auto played = ScriptAudioCalls("PlayChannel");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].Name, "data/sounds/wall.wav");
    EXPECT_EQ(played[0].Loops, 0);

    ClickItem(OptionRowItem(4));
    EXPECT_EQ(GameSettings.Music, 0);
    EXPECT_EQ(ScriptAudioCalls("HaltMusic").size(), 1u);
    EXPECT_TRUE(ScriptAudioCalls("PlayMusic").empty());
    ClickItem(OptionRowItem(4)); // from the module's beginning, looping
    EXPECT_EQ(GameSettings.Music, 1);
    auto music = ScriptAudioCalls("PlayMusic");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].Name, "data/tune.mod");
    EXPECT_EQ(music[0].Loops, -1);
}

TEST_F(FrontEndOptionsTest, AnimBallAndScrollingRowsFlipTheirOptionsAndSaveAtExit) {
    ClickItem(OptionRowItem(5));
    EXPECT_EQ(GameSettings.AnimBall, 0);
    ClickItem(OptionRowItem(6));
    EXPECT_EQ(GameSettings.Scrolling, 0);
    int x = ScrollX, y = ScrollY;
    RunFrames(5);
    EXPECT_EQ(ScrollX, x); // the background stands still at once
    EXPECT_EQ(ScrollY, y);
    ClickItem(OptionRowItem(3));
    ClickItem(OptionRowItem(4));

    ScriptQueueEventAtFrame(Script.Frame, ScriptKeyEvent(SDLK_ESCAPE));
    EXPECT_EQ(ExitStatusOf([] { RunFrontEndFrame(); }), 0);
    std::string file = ReadBytes(SettingsFileName);
    ASSERT_EQ(file.size(), 92u);
    // Version, window, 320 x 240, effects off, music off, scrolling off, ball still.
    EXPECT_EQ(file.substr(0, 28), std::string("\0\0\0\x60"
                                              "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0",
                                              28));
}

TEST_F(FrontEndOptionsTest, ScreenRowsReopenTheScreenAndRedrawTheFrame) {
    GameState.Score = 42;
    ClickItem(OptionRowItem(2));
    EXPECT_EQ(GameSettings.HiRes, 1);
    EXPECT_EQ(Screen->w, 640);
    EXPECT_EQ(Screen->h, 480);
    EXPECT_EQ(ScreenRGB(6, 10), PaletteRGB(18));    // the fine left wall
    EXPECT_EQ(ScreenRGB(600, 400), PaletteRGB(20)); // and panel
    EXPECT_STREQ(OptionLabel(2), "RESOLUTION : 640X480");

    ClickItem(OptionRowItem(1));
    EXPECT_EQ(GameSettings.FullScreen, 1);
    EXPECT_EQ(Screen->w, 640);
    EXPECT_STREQ(OptionLabel(1), "SCREEN MODE: FULL   ");
    ClickItem(OptionRowItem(1));
    EXPECT_EQ(GameSettings.FullScreen, 0);

    ClickItem(OptionRowItem(2));
    EXPECT_EQ(GameSettings.HiRes, 0);
    EXPECT_EQ(Screen->w, 320);
    EXPECT_EQ(ScreenRGB(3, 5), PaletteRGB(17));
    EXPECT_EQ(ScreenRGB(300, 200), PaletteRGB(19));
}

TEST_F(FrontEndOptionsTest, AModeThatCannotBeSetIsGivenUp) {
    FailVideoModes = 640;
    ClickItem(OptionRowItem(2));
    EXPECT_EQ(GameSettings.HiRes, 0); // the change is undone
    ASSERT_NE(Screen, nullptr);
    EXPECT_EQ(Screen->w, 320);
    EXPECT_EQ(ScreenRGB(3, 5), PaletteRGB(17)); // the frame is back in the mode that works
    RunFrames(3);                               // and the front end goes on
    EXPECT_EQ(FrontEnd.Screen, FrontOptions);

    // When not even the old mode opens again, the program ends as at start-up.
    FailVideoModes = -1;
    testing::internal::CaptureStdout();
    int status = ExitStatusOf([this] { ClickItem(OptionRowItem(1)); });
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(output, "Unable to set videoscreen: no such mode\n");
}

} // namespace
