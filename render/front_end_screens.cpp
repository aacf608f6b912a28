// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "render/front_end_screens.h"

#include "gfx/blit.h"
#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"
#include "gfx/text.h"
#include "store/replay_files.h"
#include "store/settings.h"

// Each credit line is a role and a name, padded between them to 17 characters.
const char* const CreditLines[CreditLineCount] = {
    "CODE  TOMAS RENKO", "ART MIRA HOLLOWAY", "DESIGN EDA KALLIS",
    "SOUND FX NIA SOLT", "MUSIC BRAM OKONJO",
};

const char* const ThanksLines[ThanksLineCount] = {
    "VELDA ARNE FOR THE LONG NIGHTS OF TESTS",
    "KOBI MARSH FOR THE FIRST LEVEL SKETCHES",
    "IDA FENWRIGHT FOR LENDING US HER MICE",
    "OUR FAMILIES FOR THEIR ENDLESS PATIENCE",
};

// After an entry's name: a small ball when its game can be watched again (keys 1-8), or
// "NO REPLAY" once its recording has been refused.
static void DrawReplayMark(int slot, int x, int y) {
    if (ReplaySlots[slot] == ReplayOnFile) {
        BlitScaled(SpriteSheet, x, y, BallFrame.W, BallFrame.H, BallFrame.X, BallFrame.Y);
    } else if (ReplaySlots[slot] == ReplayRefused) {
        DrawSmallText("NO REPLAY", x, y);
    }
}

void DrawHighScoreTable() {
    DrawText("HIGH SCORE TABLE", 60, 32);
    DrawSmallText(WatchHintText, WatchHintX, WatchHintY);
    for (int i = 0; i < HighScoreCount; i++) {
        const HighScoreEntry& entry = HighScoreTable[i];
        // Guard: a damaged file's negative points would give DrawNumber negative digits.
        DrawNumber(entry.Points < 0 ? 0 : entry.Points, 80, 68 + 20 * i, 5, true);
        char name[5];
        HighScoreName(entry, name);
        DrawText(name, 142, 72 + 20 * i);
        DrawReplayMark(i, ReplayMarkX, 72 + 20 * i);
    }
}

void DrawCredits() {
    DrawText("QUENVARIX CREDITS", 52, 32);
    for (int i = 0; i < CreditLineCount; i++) {
        DrawText(CreditLines[i], 52, 64 + 14 * i);
    }
    DrawSmallText("SPECIAL THANKS TO:", 84, 160);
    for (int i = 0; i < ThanksLineCount; i++) {
        DrawSmallText(ThanksLines[i], 40, 180 + 8 * i);
    }
}
