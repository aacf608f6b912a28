// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/art_panel.h"

#include "tools/sheet/canvas.h"
#include "tools/sheet/palette.h"
#include "tools/sheet/shading.h"
#include "tools/sheet/text_paint.h"

#include <cmath>

namespace {

// Offsets are divided by the bolt's radius of 2 logical pixels, so the disc is d2 <= 1. Outside it
// the result is Keep, which tells the caller to shade its own surface there.
int Bolt(float u, float v, float cx, float cy, int s) {
    float dx = (u - cx) / 2.0f, dy = (v - cy) / 2.0f;
    float d2 = dx * dx + dy * dy;
    if (d2 > 1.0f) {
        return Keep;
    }
    // The rim starts nearer the centre at scale 1 (radius 1.41 of 2, against 1.67 at scale 2), so
    // it stays a little over half a sheet pixel wide at both scales.
    if (d2 > (s == 2 ? 0.7f : 0.5f)) {
        return Shade(RampSteel, 2);
    }
    return Shade(RampSteel, 3 + SphereLevel(dx * 1.2f, dy * 1.2f) * 12 / 15);
}

// The door housing: a block the exit door slides into, the same at the panel's top and
// bottom so the game can paint one over the other.
int HousingPixel(int i, int j, int s) {
    // The bevel is worked out for 16 x 24 logical pixels, so any rectangle painted with this must
    // have that size.
    float u = Centre(i, s), v = Centre(j, s);
    int b = Bolt(u, v, 8.0f, 6.0f, s);
    if (b == Keep) {
        b = Bolt(u, v, 8.0f, 18.0f, s);
    }
    if (b != Keep) {
        return b;
    }
    return Shade(RampSteel, BevelLevel(i, j, 16 * s, 24 * s, s, 7));
}

int PillarPixel(int i, int, int s) {
    float u = Centre(i, s);
    return Shade(RampSteel, CylinderLevel((u - 4.0f) / 4.0f, 8));
}

// A recessed frame one logical pixel outside the cell.
void CellFrame(const Pen& pen, const SheetRect& cell) {
    const int w = cell.W, h = cell.H;
    // Grown by 2 logical pixels on each side: two one-pixel rings surround the cell, and the cell
    // itself is filled with PanelPlain().
    PaintLogical(pen, cell.X - 2, cell.Y - 2, w + 4, h + 4, [&](int i, int j, int s) {
        int W = (w + 4) * s, H = (h + 4) * s;
        int l = std::min(i, j), r = std::min(W - 1 - i, H - 1 - j);
        if (l < s) {
            // The bottom left and top right corners, where dark and light edges meet, get an
            // in-between level.
            return (i < s && j >= H - s) || (j < s && i >= W - s) ? Shade(RampNavy, 4)
                                                                  : Shade(RampNavy, 2);
        }
        if (r < s) {
            return Shade(RampNavy, 10);
        }
        if (std::min(l, r) < 2 * s) {
            return l < r ? Shade(RampNavy, 1) : Shade(RampNavy, 8);
        }
        return PanelPlain();
    });
}

// The emblem screen: the game's name over glowing scan lines (in the frame's own cyan, not
// the level's tint, like all frame art).
void Emblem(const Pen& pen) {
    // The screen goes first, because the name and the ball lie inside its rectangle.
    PaintLogical(pen, 252, 24, 48, 68, [](int i, int j, int s) {
        int W = 48 * s, H = 68 * s;
        int l = std::min(i, j), r = std::min(W - 1 - i, H - 1 - j);
        if (l < s) {
            return Shade(RampNavy, 1);
        }
        if (r < s) {
            return Shade(RampNavy, 10);
        }
        float v = Centre(j, s);
        // Brightest at mid-height, fading to both ends: at v = 17.25 glow is 0.51, giving level 4.
        float glow = 1.0f - std::fabs(v - 34.0f) / 34.0f;
        int k = int(glow * 9.0f);
        if (s == 2 ? (j % 2 == 1) : (j % 3 == 2)) {
            k -= 3;
        }
        return Shade(RampCyan, k);
    });
    PaintText(pen, "QUEN", 260, 36, TextBright);
    PaintText(pen, "VARIX", 256, 54, TextBright);
    // A small ball orbiting under the name.
    PaintLogical(pen, 272, 74, 8, 8, [](int i, int j, int s) {
        float dx = (Centre(i, s) - 4.0f) / 3.5f, dy = (Centre(j, s) - 4.0f) / 3.5f;
        if (dx * dx + dy * dy > 1.0f) {
            return Keep;
        }
        return Shade(RampSteel, SphereLevel(dx, dy));
    });
}

void DrawPanelAt(const Pen& pen) {
    // Later pieces overlap earlier ones, so the order matters: the plain ground covers the whole
    // panel and must come first.
    PaintLogical(pen, 240, 0, 80, 240, [](int, int, int) { return PanelPlain(); });
    PaintLogical(pen, 240, 0, 8, 240, PillarPixel);
    PaintLogical(pen, 304, 0, 16, 240, [](int i, int j, int s) {
        float u = Centre(i, s);
        if (u < 1.0f) {
            return Shade(RampSteel, 1);
        }
        // A joint every 40 logical rows is four levels darker; the one at row 0 disappears under
        // the corner block painted below.
        return Shade(RampSteel,
                     CylinderLevel((u - 8.5f) / 7.5f, 8) - (int(Centre(j, s)) % 40 == 0 ? 4 : 0));
    });
    PaintLogical(pen, 248, 0, 56, 16, [](int i, int j, int s) {
        int lvl = BevelLevel(i, j, 56 * s, 16 * s, s, 8);
        float v = Centre(j, s);
        if (v >= 6.0f && v < 10.0f && i >= 2 * s && i < 54 * s) {
            float n = (v - 8.0f) / 2.0f;
            // Falls off with the square of the distance from the tube's axis: at scale 1 its rows
            // get levels 7, 12, 12 and 7.
            return Shade(RampCyan, int(13.0f - 10.0f * n * n));
        }
        return Shade(RampSteel, lvl);
    });
    PaintLogical(pen, ExitDoorBacking, HousingPixel);
    PaintLogical(pen, ExitDoorHousing, HousingPixel);
    // Must follow the right pillar, whose top 16 rows it replaces.
    PaintLogical(pen, 304, 0, 16, 16, [](int i, int j, int s) {
        int b = Bolt(Centre(i, s), Centre(j, s), 8.0f, 8.0f, s);
        return b != Keep ? b : Shade(RampSteel, BevelLevel(i, j, 16 * s, 16 * s, s, 8));
    });
    Emblem(pen);
    PaintText(pen, "SCORE", 256, 104, TextEngraved);
    CellFrame(pen, ScoreCell);
    PaintText(pen, "LIVES", 254, 148, TextEngraved);
    CellFrame(pen, LivesCell);
    PaintText(pen, "LEVEL", 254, 192, TextEngraved);
    CellFrame(pen, LevelCell);
}

} // namespace

int PanelPlain() {
    // The panel's ground and the insides of the cells share this value, so they match without a
    // seam.
    return Shade(RampNavy, 6);
}

void DrawPanel() {
    for (const Pen& pen : BothPens) {
        DrawPanelAt(pen);
    }
}
