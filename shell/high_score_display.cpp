// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/high_score_display.h"

#include "game/game_state.h"
#include "platform/platform.h"
#include "render/background.h"
#include "render/front_end_screens.h"
#include "render/pace_frame.h"
#include "shell/name_entry.h"

void RunHighScoreDisplay() {
    FrameCounter = 0;
    while (FrameCounter < TableDisplayFrames) {
        InputEvent event;
        if (PlatformPollEvent(&event)) {
            if ((event.Type == InputKeyDown && event.Key == KeyEscape) ||
                (event.Type == InputButtonDown && event.Button == LeftButton)) {
                FrameCounter = TableDisplayFrames;
            } else if (event.Type == InputQuit) {
                SaveAndEndProgram();
            }
        }
        FrameCounter += 1;
        DrawBackground();
        DrawHighScoreTable();
        PaceFrame();
    }
}
