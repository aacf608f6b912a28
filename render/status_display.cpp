// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "render/status_display.h"

#include "game/game_state.h"
#include "gfx/blit.h"
#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"
#include "gfx/text.h"
#include "gfx/tint.h"
#include "levels/level_data.h"
#include "render/background.h"

#include <climits>

namespace {

// The banner's level number: two characters, '0' + n div 10 and '0' + n mod 10; from 100
// on (four laps done) every digit of it.
void LevelNumberText(int32_t n, char* out) {
    if (n < 100) {
        out[0] = static_cast<char>('0' + n / 10);
        out[1] = static_cast<char>('0' + n % 10);
        out[2] = '\0';
        return;
    }
    char reversed[12];
    int length = 0;
    for (; n > 0; n /= 10) {
        reversed[length++] = static_cast<char>('0' + n % 10);
    }
    for (int i = 0; i < length; i++) {
        out[i] = reversed[length - 1 - i];
    }
    out[length] = '\0';
}

void DrawBanner() {
    const GameStateRecord& g = GameState;
    if (g.LevelIntroTimer != 0) {
        int y = g.LevelIntroTimer + 16;
        if (LevelIndex == LastLevelIndex) {
            DrawText("FINAL LEVEL", 72, y);
        } else {
            char number[12];
            LevelNumberText(g.LapCount * LevelCount + LevelIndex + 1, number);
            DrawText("LEVEL", 80, y);
            DrawText(number, 140, y);
        }
    } else if (g.GameOverTimer > 1) {
        DrawText("GAME-OVER", 80, 120);
    } else if (ReplayShown != 0 && (FrameCounter / 10) % 5 <= 2) {
        DrawText("REPLAY", 92, 120); // centred where the demo's notice stands
    } else if (g.DemoMode != 0 && (FrameCounter / 10) % 5 <= 2) {
        DrawText("DEMO-MODE", 80, 120);
    }
}

// Truncation toward zero of a figure of the statistics line; beyond the int range (a
// frame that took days) the figure saturates instead of being undefined.
// Guard: a frame that took days would make the conversion to int undefined.
int32_t StatFigure(float v) {
    if (!(v > -2147483648.0f)) {
        return v != v ? 0 : -INT32_MAX;
    }
    if (v >= 2147483648.0f) {
        return INT32_MAX;
    }
    return static_cast<int32_t>(v);
}

void DrawStatistics() {
    DrawLabelNumber("FPS:", StatFigure(SpeedFactor * 100.0f), 248, 230, 3);
    DrawLabelNumber("BSP:", StatFigure(GameState.BallSpeed * 10.0f), 280, 230, 2);
}

} // namespace

void DrawScoreFigure() {
    DrawNumber(GameState.Score, ScoreCell.X, ScoreCell.Y, 5, false);
}

void DrawLivesFigure() {
    DrawNumber(GameState.Lives, LivesCell.X, LivesCell.Y, 2, false);
}

void DrawLevelFigure(int32_t value) {
    DrawNumber(value, LevelCell.X, LevelCell.Y, 2, false);
}

void DrawPanelFigures() {
    DrawScoreFigure();
    DrawLivesFigure();
    DrawLevelFigure(LevelIndex);
}

void DrawStatus() {
    const GameStateRecord& g = GameState;
    if (g.ScoreChanged != 0) {
        DrawScoreFigure();
    }
    if (g.LivesChanged != 0) {
        DrawLivesFigure();
    }
    DrawBanner();
    if (StatsDisplay != 0) {
        DrawStatistics();
    }
}

void DrawRightWallWhole() {
    const SheetRect& r = RightWall;
    BlitScaled(SpriteSheet, r.X, r.Y, r.W, r.H, r.X, r.Y);
}

void TintForLevel() {
    const LevelRecord& level = LevelTable[LevelIndex];
    TintSheet(level.TintR, level.TintG, level.TintB);
}
