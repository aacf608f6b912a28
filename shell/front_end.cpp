// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/front_end.h"

#include <cstdio>

#include "game/game_state.h"
#include "game/program_steps.h"
#include "game/scroll.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sprite_sheet.h"
#include "gfx/tint.h"
#include "levels/level_data.h"
#include "platform/platform.h"
#include "render/background.h"
#include "render/front_end_screens.h"
#include "render/wall_pieces.h"
#include "shell/front_end_input.h"
#include "shell/options_screen.h"
#include "shell/pace_frame.h"
#include "shell/replay_playback.h"
#include "shell/title_screen.h"

// The level indexes LevelTable directly, so it must be a valid entry.
static void TintForLevel(int level) {
    const LevelRecord& record = LevelTable[level];
    TintSheet(record.TintR, record.TintG, record.TintB);
}

void EnterTitle() {
    EnterTitleState();
    FrontEnd.IdleFrames = 0;
    FrontEnd.StartAnim = 0;
    FrontEnd.OkAnim = 0;
    FrontEnd.RefusalFrames = 0;
    FrontEnd.Screen = FrontTitle;
    PlatformShowCursor(1);
    TintForLevel(0);
    ResetScroll();
    // Each pass draws the walls and then flips, so the second reaches the other buffer. A failed
    // flip is only reported.
    for (int buffer = 0; buffer < 2; buffer++) {
        DrawFrameArtPiece(RightWall);
        DrawFrameArtPiece(TopWall);
        if (PlatformFlip() == -1) {
            std::printf("buffer swap failed!\n");
            std::fflush(stdout);
        }
    }
}

void RunFrontEndFrame() {
    // Input comes first: it clears Hover and ClickPending, so a click lasts one frame, and it
    // updates the idle count that ChooseFrontScreen reads.
    TakeFrontEndInput();
    ScrollBackground();
    DrawBackground();
    PlatformShowCursor(1);
    ChooseFrontScreen();
    switch (FrontEnd.Screen) {
    case FrontTitle:
        DrawTitleTop();
        // Deciding before the buttons are drawn gives them this frame's hover and animation
        // counts.
        DecideTitle();
        DrawTitleButtons();
        break;
    case FrontHighScores:
        DrawHighScoreTable();
        break;
    case FrontCredits:
        DrawCredits();
        break;
    case FrontOptions:
        DecideOptions();
        DrawOptionsScreen();
        break;
    }
    PaceFrame();
    if (FullRedraw) {
        // This follows the present, so the new tint first shows in the next frame.
        TintForLevel(LevelIndex);
        ClearFullRedraw();
    }
}

void RunFrontEnd() {
    EnterTitle();
    do {
        RunFrontEndFrame();
    } while (FrontEnd.StartAnim <= ChoiceFrames && GameState.QuitRequested == 0 &&
             GameState.DemoMode == 0 && !ReplayRequested());
}
