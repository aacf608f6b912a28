#include "shell/front_end.h"

#include <cstdio>

#include "game/game_state.h"
#include "game/scroll.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sprite_sheet.h"
#include "gfx/tint.h"
#include "levels/level_data.h"
#include "platform/display.h"
#include "platform/pacer.h"
#include "platform/platform.h"
#include "render/background.h"
#include "render/front_end_screens.h"
#include "render/wall_pieces.h"
#include "shell/options_screen.h"
#include "shell/program_exit.h"
#include "shell/quit.h"
#include "shell/title_screen.h"

int IdleFrames = 0;
FrontScreenId FrontScreen = FrontTitle;
int HoverItem = 0;
int ClickPending = 0;
int StartAnim = 0;
int OptionsAnim = 0;
int OkAnim = 0;

void ResetFrontEndState() {
    IdleFrames = 0;
    FrontScreen = FrontTitle;
    HoverItem = 0;
    ClickPending = 0;
    StartAnim = 0;
    OptionsAnim = 0;
    OkAnim = 0;
}

static void TintForLevel(int level) {
    const LevelRecord& record = LevelTable[level];
    TintSheet(record.TintR, record.TintG, record.TintB);
}

void EnterTitle() {
    FrameCounter = 0;
    LevelIndex = 0;
    GameState.StallCounter = 0;
    GameState.GameOverTimer = 0;
    GameState.LapCount = 0;
    GameState.WarpCheat = 0;
    IdleFrames = 0;
    StartAnim = 0;
    OkAnim = 0;
    FrontScreen = FrontTitle;
    PlatformShowCursor(1);
    TintForLevel(0);
    ResetScroll();
    for (int buffer = 0; buffer < 2; buffer++) {
        DrawFrameArtPiece(RightWall);
        DrawFrameArtPiece(TopWall);
        if (PresentDisplay() == -1) {
            std::printf("buffer swap failed!\n");
            std::fflush(stdout);
        }
    }
}

// W: full screen or back to the window. Only when no display can be opened at all does
// the program end, as it would at start-up.
static void SwitchFullScreen() {
    if (ToggleFullScreen() < 0) {
        std::printf("Unable to set videoscreen: %s\n", SDL_GetError());
        std::fflush(stdout);
        EndProgram(1);
    }
}

// Leaving from the front end, by Escape or by closing the window: the options changed
// here are kept either way.
[[noreturn]] static void Leave() {
    SaveSettingsOnQuit();
    EndProgram(0);
}

static void TakeEvent() {
    SDL_Event event;
    if (!PlatformPollEvent(&event)) {
        return;
    }
    IdleFrames = 0;
    switch (event.type) {
    case SDL_KEYDOWN:
        switch (event.key.keysym.sym) {
        case SDLK_c:
            StartAnim = 1;
            GameState.WarpCheat = 1;
            break;
        case SDLK_d:
            StatsDisplay = 1;
            break;
        case SDLK_w:
            SwitchFullScreen();
            PlatformShowCursor(0);
            break;
        case SDLK_ESCAPE:
            Leave();
        default:
            break;
        }
        break;
    case SDL_QUIT:
        Leave();
    case SDL_MOUSEBUTTONDOWN:
        // A click on the table or the credits only brings the title back: it must not
        // also press the button that happens to lie under the pointer there.
        if (event.button.button == 1 && FrontScreen != FrontHighScores &&
            FrontScreen != FrontCredits) {
            ClickPending = 1;
        }
        break;
    default:
        break;
    }
}

static void ChooseScreen() {
    if (OptionsAnim > ChoiceFrames) {
        FrontScreen = FrontOptions;
        if (OkAnim > ChoiceFrames) {
            OkAnim = 0;
            OptionsAnim = 0;
            FrontScreen = FrontTitle;
        }
        return;
    }
    switch (IdleFrames / ScreenPeriodFrames % 4) {
    case 2:
        FrontScreen = FrontHighScores;
        break;
    case 3:
        FrontScreen = FrontCredits;
        break;
    default:
        FrontScreen = FrontTitle;
        break;
    }
}

void RunFrontEndFrame() {
    HoverItem = 0;
    ClickPending = 0;
    TakeEvent();
    IdleFrames += 1;
    DrawBackground();
    PlatformShowCursor(1);
    if (IdleFrames == DemoIdleFrames) {
        GameState.DemoMode = 1;
    }
    ChooseScreen();
    switch (FrontScreen) {
    case FrontTitle:
        RunTitleScreen();
        break;
    case FrontHighScores:
        DrawHighScoreTable();
        break;
    case FrontCredits:
        DrawCredits();
        break;
    case FrontOptions:
        RunOptionsScreen();
        break;
    }
    PaceFrame();
    if (FullRedraw) {
        TintForLevel(LevelIndex);
        FullRedraw = 0;
    }
}

void RunFrontEnd() {
    EnterTitle();
    do {
        RunFrontEndFrame();
    } while (StartAnim <= ChoiceFrames && GameState.QuitRequested == 0 && GameState.DemoMode == 0);
}
