// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/options_screen.h"

#include <cstdio>
#include <cstdlib>

#include "audio/sound.h"
#include "game/game_state.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sprite_sheet.h"
#include "gfx/text.h"
#include "gfx/tint.h"
#include "levels/level_data.h"
#include "platform/platform.h"
#include "render/status_display.h"
#include "render/wall_pieces.h"
#include "shell/front_end_state.h"
#include "shell/program_exit.h"
#include "store/settings.h"

namespace {

struct OptionRow {
    int32_t SettingsRecord::*Field;
    const char* On;
    const char* Off;
};

constexpr OptionRow Rows[OptionRows] = {
    {&SettingsRecord::FullScreen, "SCREEN MODE: FULL   ", "SCREEN MODE: WINDOW "},
    {&SettingsRecord::HiRes, "RESOLUTION : 640X480", "RESOLUTION : 320X240"},
    {&SettingsRecord::SoundFx, "SOUND FX   :  YES   ", "SOUND FX   :  NO    "},
    {&SettingsRecord::Music, "MUSIC      :  YES   ", "MUSIC      :  NO    "},
    {&SettingsRecord::AnimBall, "ANIM BALL  :  YES   ", "ANIM BALL  :  NO    "},
    {&SettingsRecord::Scrolling, "SCROLLING  :  YES   ", "SCROLLING  :  NO    "},
};

int32_t& Field(int row) {
    return GameSettings.*Rows[row - 1].Field;
}

} // namespace

void RedrawFrameAndPanel() {
    const LevelRecord& level = LevelTable[LevelIndex];
    TintSheet(level.TintR, level.TintG, level.TintB);
    for (int buffer = 0; buffer < 2; buffer++) {
        DrawFrameArtPiece(LeftWall);
        DrawFrameArtPiece(TopWall);
        DrawFrameArtPiece(RightWallAndPanel);
        DrawPanelFigures();
        PlatformFlip();
    }
}

namespace {

// Reopens the screen for a changed window mode or resolution. A mode that cannot be set
// is given up: the option goes back and the mode that worked is opened again; only when
// that fails too does the program end, as it would at start-up.
void ReopenScreen(int row, int32_t previous) {
    // Guard: a mode that cannot be set would leave no screen to draw on.
    if (!OpenScreen(GameSettings.HiRes, GameSettings.FullScreen)) {
        Field(row) = previous;
        if (!OpenScreen(GameSettings.HiRes, GameSettings.FullScreen)) {
            std::printf("Unable to set videoscreen: %s\n", SDL_GetError());
            std::fflush(stdout);
            EndProgram(1);
        }
    }
    RedrawFrameAndPanel();
}

} // namespace

void ToggleOption(int row) {
    int32_t& field = Field(row);
    int32_t previous = field;
    switch (row) {
    case 3:
        if (field == 0) {
            PlayEffect(SoundWall); // the confirmation plays whatever the option said
        }
        break;
    case 4:
        if (field != 0) {
            StopMusic();
        } else {
            StartMusic();
        }
        break;
    default:
        break;
    }
    field = FlipOption(field);
    if (row == 1 || row == 2) {
        ReopenScreen(row, previous);
    }
}

int32_t FlipOption(int32_t value) {
    // In 64 bits: |INT32_MIN - 1| does not fit in 32, and stays on as the largest value.
    int64_t flipped = std::llabs(static_cast<int64_t>(value) - 1);
    return flipped > INT32_MAX ? INT32_MAX : static_cast<int32_t>(flipped);
}

const char* OptionLabel(int row) {
    return Field(row) != 0 ? Rows[row - 1].On : Rows[row - 1].Off;
}

void DrawOptionsScreen() {
    const FrontEndRecord& f = FrontEnd;
    for (int row = 1; row <= OptionRows; row++) {
        DrawButton(OptionRowX, OptionRowY(row), OptionRowW, OptionLabel(row), 20,
                   f.Hover == OptionRowItem(row), 0);
    }
    DrawButton(OptionOkX, OptionOkY, OptionOkW, " OK ", 4, f.Hover == OkButton, f.OkAnim);
}
