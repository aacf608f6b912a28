// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/art_background.h"

#include "tools/sheet/canvas.h"
#include "tools/sheet/palette.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Tile = BackgroundTileSize;
constexpr float Pi = 3.14159265f;

int Wrap(int a) {
    return ((a % Tile) + Tile) % Tile;
}

// Bevel height of a rectangular plate: 0 at its rim rising to 1 within `bevel` pixels.
float PlateHeight(int x, int y, int w, int h, int bevel) {
    int d = std::min(std::min(x, y), std::min(w - 1 - x, h - 1 - y));
    return std::clamp(float(d) / float(bevel), 0.0f, 1.0f);
}

// Height maps of the four variants, each periodic in 100 pixels both ways.
float Height(int v, int x, int y) {
    x = Wrap(x);
    y = Wrap(y);
    switch (v) {
    case 0: {
        // Machine floor: 50 x 50 plates with a round boss and rivets at the corners.
        int px = x % 50, py = y % 50;
        float h = PlateHeight(px, py, 50, 50, 3);
        float dx = float(px) - 24.5f, dy = float(py) - 24.5f;
        float r = std::sqrt(dx * dx + dy * dy);
        if (r < 11.0f) {
            h = r > 8.0f ? 0.3f : 1.0f + 0.5f * std::cos(r / 8.0f * Pi / 2.0f);
        }
        for (int cx : {5, 44}) {
            for (int cy : {5, 44}) {
                float rr = std::hypot(float(px - cx), float(py - cy));
                if (rr < 2.6f) {
                    h = 1.2f + 0.5f * (1.0f - rr / 2.6f);
                }
            }
        }
        return h;
    }
    case 1: {
        // Diamond tiles: a grid turned 45 degrees, period 25 along each diagonal.
        int p = Wrap(x + y) % 25, q = Wrap(x - y + 100) % 25;
        float h = PlateHeight(p, q, 25, 25, 4);
        if (p >= 10 && p < 15 && q >= 10 && q < 15) {
            h = 1.4f;
        }
        return h;
    }
    case 2: {
        // Staggered stone blocks 20 x 10 with a grainy surface.
        int row = y / 10;
        int bx = Wrap(x + (row % 2) * 10) % 20, by = y % 10;
        float grain = 0.15f * std::sin(float(x) * 1.7f + float(y) * 2.3f) *
                      std::sin(float(x) * 0.9f - float(y) * 1.3f);
        return PlateHeight(bx, by, 20, 10, 2) + grain;
    }
    default: {
        // Rolling organic ridges: sums of sines with whole periods in the tile.
        float fx = 2.0f * Pi * float(x) / Tile, fy = 2.0f * Pi * float(y) / Tile;
        return 0.5f * std::sin(2.0f * fx + std::sin(fy)) +
               0.4f * std::sin(3.0f * fy + 2.0f * std::cos(fx)) +
               0.25f * std::sin(4.0f * (fx + fy));
    }
    }
}

// Plain tile colour: the height lit from the top left, kept in the upper three
// quarters of the tint ramp so the shaded copy still has darker entries to use.
int TileLevel(int v, int x, int y) {
    float h = Height(v, x, y);
    float slope = Height(v, x - 1, y - 1) - Height(v, x + 1, y + 1);
    float gain = v == 3 ? 9.0f : 5.0f;
    float base = v == 3 ? 9.0f + 2.5f * h : 8.0f + 2.0f * h;
    return std::clamp(int(std::lround(base + gain * slope)), 4, 15);
}

} // namespace

void DrawBackgrounds() {
    for (int v = 0; v < BackgroundVariants; ++v) {
        PaintSheet(BackgroundColumn + BackgroundVariantWidth * v, 0, BackgroundVariantWidth,
                   2 * BackgroundPlainRow, [v](int i, int j) {
                       int k = TileLevel(v, i, j);
                       return j < BackgroundPlainRow ? TintInShadow(k) : Tint(k);
                   });
    }
}
