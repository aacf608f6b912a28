// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/art_buttons.h"

#include "tools/sheet/canvas.h"
#include "tools/sheet/palette.h"
#include "tools/sheet/shading.h"

#include <algorithm>
#include <cmath>

namespace {

// A pixel of an 80 x 20 rounded bar at logical (u, v): a steel rim around a face, dark
// blue normally and glowing in the level's tint when highlighted.
int BarPixel(float u, float v, int s, bool lit) {
    const float w = 80.0f, h = 20.0f, r = 7.0f;
    float cx = std::clamp(u, r, w - r), cy = std::clamp(v, r, h - r);
    float d = std::hypot(u - cx, v - cy); // 0 inside the straight part
    float edge = std::min({u, v, w - u, h - v});
    float depth = d > 0.0f ? r - d : std::min(edge, r); // distance from the outline
    if (depth < 0.0f) {
        return IndexKey;
    }
    float px = 1.0f / float(s);
    if (depth < px) {
        return IndexBlack;
    }
    if (depth < 3.0f) {
        // The rim: lit on its upper left, dark on its lower right.
        float nx = (u - w / 2.0f) / (w / 2.0f), ny = (v - h / 2.0f) / (h / 2.0f);
        int k = 9 - int(4.0f * (nx * 0.3f + ny)) + (depth < 1.0f + px ? 2 : 0);
        return lit ? Shade(RampGold, k + 2) : Shade(RampSteel, k);
    }
    if (depth < 3.0f + px) {
        return Shade(RampNavy, 0);
    }
    float t = (v - 3.0f) / 14.0f;
    int k = lit ? 14 - int(t * 8.0f) : 9 - int(t * 6.0f);
    if (v < 6.0f) {
        k += 2; // a gloss band across the top of the face
    }
    return lit ? Tint(k) : Shade(RampNavy, k);
}

} // namespace

void DrawButtons() {
    for (const Pen& pen : BothPens) {
        for (int lit = 0; lit < 2; ++lit) {
            int down = lit ? ButtonHighlightRows : 0;
            PaintLogical(pen, Offset(ButtonLeftCap, 0, down), [=](int i, int j, int s) {
                return BarPixel(Centre(i, s), Centre(j, s), s, lit);
            });
            // The middle is the same in every column, so it can be cut to any width.
            PaintLogical(pen, Offset(ButtonMiddle, 0, down),
                         [=](int, int j, int s) { return BarPixel(40.0f, Centre(j, s), s, lit); });
            PaintLogical(pen, Offset(ButtonRightCap, 0, down), [=](int i, int j, int s) {
                return BarPixel(64.0f + Centre(i, s), Centre(j, s), s, lit);
            });
        }
    }
}
