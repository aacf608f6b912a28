#include "tools/sheet/preview_scenes.h"

namespace {

void Frame(PreviewScreen& s) {
    PreviewScaled(s, 0, 0, 16, 240, 0, 0);
    PreviewScaled(s, 16, 0, 224, 16, 16, 0);
    PreviewScaled(s, 224, 0, 96, 240, 224, 0);
}

// A brick row layout: plain colours with a few special bricks.
int BrickAt(int r, int c) {
    if (r == 1) {
        return c % 4 == 0 ? 20 : 10;
    }
    if (r >= 2 && r <= 9) {
        return (c + r) % 11 == 0 ? 9 : (r - 2) % 8 + 1;
    }
    if (r == 11) {
        const int row[13] = {40, 0, 30, 30, 0, 31, 31, 0, 15, 0, 60, 0, 40};
        return row[c];
    }
    return 0;
}

void Bricks(PreviewScreen& s, int variant, int scrollX, int scrollY, int frame) {
    int base = 640 + 200 * variant;
    for (int c = 0; c < 13; ++c) {
        for (int r = 0; r < 14; ++r) {
            int code = BrickAt(r, c);
            if (code == 0) {
                continue;
            }
            int x = 16 * c, y = 8 * r;
            if (code == 30 || code == 31) {
                PreviewScaled(s, x + 24, y + 20, 16, 8, 72, 88 + 8 * (code - 30));
            } else if (s.Factor == 1) {
                PreviewDirect(s, x + 24, y + 20, 16, 8, base + (16 * c + scrollX + 8) % 100,
                              (8 * r + scrollY + 4) % 100);
            } else {
                PreviewDirect(s, 2 * x + 48, 2 * y + 40, 32, 16,
                              base + (32 * c + scrollX + 16) % 100, (16 * r + scrollY + 8) % 100);
            }
            int sx = 24, sy = 56 + 8 * code;
            if (code == 9) {
                sx = 56, sy = 96 + 8 * (frame / 3 % 4);
            } else if (code == 10) {
                sx = 40, sy = 64;
            } else if (code == 20) {
                sx = 40, sy = 72;
            } else if (code == 30 || code == 31) {
                sx = 96, sy = 64 + 32 * (code - 30) + 8 * (frame / 4 % 4);
            } else if (code == 40 || code == 60) {
                sx = 40, sy = 80;
            } else if (code > 10) {
                sx = 56, sy = 64 + 8 * (code % 10 / 3);
            }
            PreviewScaled(s, x + 16, y + 16, 16, 8, sx, sy);
        }
    }
}

void Explosion(PreviewScreen& s, int step, int x, int y) {
    int a = step / 2 % 3, b = step / 6;
    if (s.Factor == 2) {
        PreviewDirect(s, 2 * x, 2 * y, 64, 48, 788 + 64 * a, 400 + 48 * b);
    } else {
        PreviewDirect(s, x, y, 32, 24, 788 + 32 * a, 592 + 24 * b);
    }
}

} // namespace

void ComposePlay(PreviewScreen& s, int level) {
    const int tints[4][3] = {{150, 100, 180}, {200, 100, 100}, {100, 200, 50}, {150, 150, 50}};
    OpenPreview(s, *s.Sheet, s.Factor, tints[level][0], tints[level][1], tints[level][2]);
    int variant = level % 4, look = level % 3, scrollX = 30, scrollY = 55;
    Frame(s);
    PreviewBackground(s, variant, scrollX, scrollY);
    // Shadows of the moving things.
    PreviewScaled(s, 158, 174, 16, 8, 72, 72);
    PreviewScaled(s, 126, 164, 8, 8, 72, 80);
    PreviewScaled(s, 68, 194, 8, 8, 72, 80);
    PreviewScaled(s, 108, 220, 20, 16, 24, 32);
    PreviewScaled(s, 128, 220, 20, 16, 52, 32);
    PreviewScaled(s, 188, 134, 16, 16, 136, 152 + 16 * look);
    PreviewScaled(s, 112, 0, 16, 16, 112, 8);
    Bricks(s, variant, scrollX, scrollY, 5);
    PreviewScaled(s, 150, 170, 16, 8, 8 + 16 * 5, 128);
    PreviewScaled(s, 150, 170, 16, 8, 8 + 16 * 5, 136 + 2);
    PreviewScaled(s, 180, 130, 16, 16, 24 + 16 * 2, 152 + 16 * look);
    PreviewScaled(s, 80, 150, 8, 16, 88, 96);
    PreviewScaled(s, 96, 170, 8, 16, 88, 96);
    Explosion(s, 4, 30, 140);
    PreviewScaled(s, 70, 200, 4, 6, 112 + 4 * 4, 48 + 6 * 2);
    PreviewScaled(s, 74, 200, 4, 6, 112 + 4 * 4, 48 + 6 * 9);
    PreviewScaled(s, 118, 160, 8, 8, 16, 16 + 8);
    PreviewScaled(s, 60, 190, 8, 8, 16, 16 + 8 * 5);
    PreviewScaled(s, 224, 0, 8, 240, 224, 0);
    PreviewScaled(s, 240, 216, 16, 24, 240, 0);
    PreviewScaled(s, 224, 216, 16, 16, 192, 216);
    PreviewScaled(s, 100, 216, 20, 16, 24, 16);
    PreviewScaled(s, 120, 216, 20, 16, 52, 16);
    PreviewScaled(s, 116, 216, 8, 8, 88, 64 + 24);
    PreviewNumber(s, 12340, 256, 120, 5, false);
    PreviewNumber(s, 3, 266, 164, 2, false);
    PreviewNumber(s, level + 1, 266, 208, 2, false);
    if (level == 3) {
        PreviewText(s, "GAME-OVER", 84, 60, false);
        PreviewText(s, "NEW HIGH SCORE! ENTER YOUR NAME", 50, 76, true);
    } else {
        PreviewText(s, "LEVEL", 80, 60, false);
        PreviewText(s, level < 9 ? "0" : "1", 140, 60, false);
        char n[2] = {char('0' + (level + 1) % 10), 0};
        PreviewText(s, n, 148, 60, false);
    }
    PreviewText(s, "FPS:", 248, 230, true);
}

void ComposeTitle(PreviewScreen& s) {
    OpenPreview(s, *s.Sheet, s.Factor, 150, 100, 180);
    Frame(s);
    PreviewBackground(s, 0, 40, 40);
    if (s.Factor == 2) {
        PreviewDirect(s, 80, 100, 336, 148, 1104, 400);
    } else {
        PreviewDirect(s, 40, 50, 168, 74, 1104, 592);
    }
    PreviewButton(s, 80, 150, 80, "OPTIONS", true, 0);
    PreviewButton(s, 80, 174, 80, "START", false, 0);
    PreviewText(s, "CLICK START OR PRESS C!", 64, 218, true);
    PreviewText(s, "VERSION 1.0 (C) QUENVARIX", 64, 228, true);
    PreviewText(s, "HIGH SCORE: 0123456789", 24, 24, true);
    PreviewNumber(s, 0, 256, 120, 5, false);
    PreviewNumber(s, 3, 266, 164, 2, false);
    PreviewNumber(s, 0, 266, 208, 2, false);
}

void ComposeScores(PreviewScreen& s) {
    OpenPreview(s, *s.Sheet, s.Factor, 60, 160, 200);
    Frame(s);
    PreviewBackground(s, 1, 10, 70);
    PreviewText(s, "HIGH SCORE TABLE", 60, 32, false);
    const char* names[8] = {"MAXWELL",  "NINA W.", "QUIZ-KID", "ZOE & BO",
                            "GOLDMINE", "O'DELL",  "UV-8135",  "JACK/IVY"};
    for (int i = 0; i < 8; ++i) {
        PreviewNumber(s, 98760 - 11111 * i, 80, 68 + 20 * i, 5, true);
        PreviewText(s, names[i], 142, 72 + 20 * i, false);
    }
    PreviewText(s, "SPECIAL THANKS TO: MNW CG O0DQ IL1 S5 Z2 B8 UV", 20, 226, true);
    PreviewNumber(s, 0, 256, 120, 5, false);
    PreviewNumber(s, 3, 266, 164, 2, false);
    PreviewNumber(s, 0, 266, 208, 2, false);
}
