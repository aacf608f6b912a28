#include "tools/sheet/preview_screen.h"

#include <cstring>

void OpenPreview(PreviewScreen& screen, const IndexedImage& sheet, int factor, int r, int g,
                 int b) {
    screen.Sheet = &sheet;
    screen.Factor = factor;
    std::memcpy(screen.Palette, sheet.Palette, sizeof screen.Palette);
    for (int i = 0; i < 16; ++i) {
        screen.Palette[238 + i][0] = uint8_t(float(r) * float(i + 5) / 20.0f);
        screen.Palette[238 + i][1] = uint8_t(float(g) * float(i + 5) / 20.0f);
        screen.Palette[238 + i][2] = uint8_t(float(b) * float(i + 5) / 20.0f);
    }
    screen.Image.W = 320 * factor;
    screen.Image.H = 240 * factor;
    screen.Image.Pixels.assign(size_t(screen.Image.W) * screen.Image.H * 3, 0);
}

void PreviewDirect(PreviewScreen& screen, int x, int y, int w, int h, int sx, int sy) {
    const IndexedImage& sheet = *screen.Sheet;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            int px = sx + i, py = sy + j, dx = x + i, dy = y + j;
            if (px < 0 || py < 0 || px >= sheet.W || py >= sheet.H || dx < 0 || dy < 0 ||
                dx >= screen.Image.W || dy >= screen.Image.H) {
                continue;
            }
            int c = sheet.At(px, py);
            if (c == 255) {
                continue;
            }
            uint8_t* out = &screen.Image.Pixels[(size_t(dy) * screen.Image.W + dx) * 3];
            std::memcpy(out, screen.Palette[c], 3);
        }
    }
}

void PreviewScaled(PreviewScreen& screen, int x, int y, int w, int h, int sx, int sy) {
    if (screen.Factor == 2) {
        PreviewDirect(screen, 2 * x, 2 * y, 2 * w, 2 * h, 2 * sx, 2 * sy);
    } else {
        PreviewDirect(screen, x, y, w, h, sx, sy + 480);
    }
}

void PreviewBackground(PreviewScreen& screen, int variant, int scrollX, int scrollY) {
    int a = 16 * screen.Factor, base = 640 + 200 * variant;
    for (int y = a; y < 240 * screen.Factor; ++y) {
        for (int x = a; x < 224 * screen.Factor; ++x) {
            bool shaded = x < 2 * a || y < a + a / 2;
            int tx = (x - a + scrollX) % 100, ty = (y - a + scrollY) % 100;
            PreviewDirect(screen, x, y, 1, 1, base + tx, ty + (shaded ? 0 : 200));
        }
    }
}

void PreviewText(PreviewScreen& screen, const char* text, int x, int y, bool small) {
    for (int i = 0; text[i]; ++i) {
        int g = text[i] - 32;
        if (g < 0 || g > 60) {
            continue;
        }
        int col = g % 15, row = g / 15;
        if (screen.Factor == 2 && !small) {
            PreviewDirect(screen, 2 * x + 16 * i, 2 * y, 28, 28, 320 + 32 * col, 480 + 28 * row);
        } else if (screen.Factor == 2 || !small) {
            int step = small ? 8 : 8 * screen.Factor;
            int ox = screen.Factor == 2 ? 2 * x : x, oy = screen.Factor == 2 ? 2 * y : y;
            PreviewDirect(screen, ox + step * i, oy, 14, 14, 320 + 16 * col, 592 + 14 * row);
        } else {
            PreviewDirect(screen, x + 4 * i, y, 7, 7, 320 + 8 * col, 650 + 7 * row);
        }
    }
}

void PreviewNumber(PreviewScreen& screen, int value, int x, int y, int digits, bool large) {
    for (int i = 0; i < digits; ++i) {
        int d = value % 10;
        value /= 10;
        int at = x + (large ? 9 : 8) * (digits - 1 - i);
        if (large) {
            PreviewScaled(screen, at, y, 10, 20, 112 + 10 * d, 108);
        } else {
            PreviewScaled(screen, at, y, 8, 16, 24 + 8 * d, 48);
        }
    }
}

void PreviewButton(PreviewScreen& screen, int x, int y, int w, const char* label, bool lit,
                   int inset) {
    int len = int(std::strlen(label));
    int lx = x + w / 2 - 4 * len, ly = y + (screen.Factor == 2 ? 4 : 3);
    int r = lit ? 68 : 48;
    x += inset;
    w -= 2 * inset;
    PreviewScaled(screen, x, y, 16, 20, 132, r);
    for (int at = 16; at < w - 16; at += 48) {
        int piece = w - 16 - at < 48 ? w - 16 - at : 48;
        PreviewScaled(screen, x + at, y, piece, 20, 148, r);
    }
    PreviewScaled(screen, x + w - 16, y, 16, 20, 196, r);
    PreviewText(screen, label, lx, ly, false);
}
