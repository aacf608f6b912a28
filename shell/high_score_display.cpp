// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/high_score_display.h"

#include "game/game_state.h"
#include "game/program_steps.h"
#include "game/scroll.h"
#include "platform/platform.h"
#include "render/background.h"
#include "render/front_end_screens.h"
#include "shell/name_entry.h"
#include "shell/pace_frame.h"

// Shows the high-score table over the moving background, taking at most one event a frame. The
// shared frame counter times the loop, so it must start from 0. A skip raises it to the limit but
// does not leave the loop, so the pass under way still draws and paces its frame.
void RunHighScoreDisplay() {
    SetFrameCounter(0);
    while (FrameCounter < TableDisplayFrames) {
        InputEvent event;
        if (PlatformPollEvent(&event)) {
            if ((event.Type == InputKeyDown && event.Key == KeyEscape) ||
                (event.Type == InputButtonDown && event.Button == LeftButton)) {
                SetFrameCounter(TableDisplayFrames);
            } else if (event.Type == InputQuit) {
                SaveAndEndProgram();
            }
        }
        AdvanceFrameCounter();
        ScrollBackground();
        DrawBackground();
        DrawHighScoreTable();
        PaceFrame();
    }
}
