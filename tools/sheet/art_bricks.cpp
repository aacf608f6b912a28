// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/art_bricks.h"

#include "tools/sheet/canvas.h"
#include "tools/sheet/palette.h"
#include "tools/sheet/shading.h"

#include <cmath>

namespace {

// A glossy bevelled tile in one ramp with a soft highlight spot near the top left.
int TilePixel(RampId ramp, int base, int i, int j, int s) {
    int w = 16 * s, h = 8 * s;
    if (i == w - 1 || j == h - 1) {
        return Shade(ramp, 0); // the joint between neighbouring bricks
    }
    int k = BevelLevel(i, j, w - 1, h - 1, s, base);
    float u = Centre(i, s), v = Centre(j, s);
    float gx = (u - 4.5f) / 3.0f, gy = (v - 2.5f) / 1.3f;
    if (gx * gx + gy * gy < 1.0f && i >= s && j >= s) {
        k += gx * gx + gy * gy < 0.35f ? 4 : 2;
    }
    return Shade(ramp, k);
}

int Rivet(float u, float v, float cx, float cy, int s) {
    float dx = (u - cx) / 1.2f, dy = (v - cy) / 1.2f;
    if (dx * dx + dy * dy > 1.0f) {
        return Keep;
    }
    if (s == 1) {
        return Shade(RampSteel, 14);
    }
    return Shade(RampSteel, 2 + SphereLevel(dx, dy) * 13 / 15);
}

int PlainPixel(int code, int i, int j, int s) {
    const RampId ramps[8] = {RampRed,  RampOrange, RampYellow, RampGreen,
                             RampCyan, RampBlue,   RampPurple, RampPink};
    return TilePixel(ramps[code - 1], 8, i, j, s);
}

// The bomb brick: a dark casing around a red core whose glow pulses over four frames.
int BombPixel(int f, int i, int j, int s) {
    int w = 16 * s, h = 8 * s;
    if (i == w - 1 || j == h - 1) {
        return IndexBlack;
    }
    float u = Centre(i, s), v = Centre(j, s);
    const float pulse[4] = {0.35f, 0.65f, 1.0f, 0.65f};
    float dx = (u - 8.0f) / 3.2f, dy = (v - 4.0f) / 2.6f;
    float d2 = dx * dx + dy * dy;
    if (d2 < 1.0f) {
        int k = int(4.0f + 11.0f * pulse[f] * (1.0f - d2));
        if (dx < -0.1f && dy < -0.1f && d2 < 0.35f) {
            k += 2;
        }
        return Shade(RampFire, k);
    }
    float glow = pulse[f] * std::fmax(0.0f, 1.0f - (d2 - 1.0f) * 0.6f);
    int k = BevelLevel(i, j, w - 1, h - 1, s, 4);
    if (glow > 0.25f && i >= s && j >= s && i < w - 1 - s && j < h - 1 - s) {
        return Shade(RampRed, 2 + int(glow * 6.0f));
    }
    // Warning stripes at both ends of the casing.
    if ((u < 3.0f || u > 13.0f) && i >= s && j >= s && i < w - 1 - s && j < h - 1 - s) {
        return std::fmod(u + v, 3.0f) < 1.5f ? Shade(RampYellow, 8) : Shade(RampSteel, 2);
    }
    return Shade(RampSteel, k);
}

// Tough brick: a bronze plate with a second bevel and two rivets.
int ToughPixel(int i, int j, int s) {
    float u = Centre(i, s), v = Centre(j, s);
    int r = Rivet(u, v, 3.0f, 4.0f, s);
    if (r == Keep) {
        r = Rivet(u, v, 12.5f, 4.0f, s);
    }
    if (r != Keep) {
        return r;
    }
    int k = TilePixel(RampGold, 7, i, j, s);
    if (i >= 2 * s && j >= 2 * s && i < 14 * s && j < 6 * s && (i < 3 * s || j < 3 * s)) {
        return Shade(RampGold, 4);
    }
    return k;
}

// Solid brick: a polished steel block with a diagonal sheen and four rivets.
int SolidPixel(int i, int j, int s) {
    int w = 16 * s, h = 8 * s;
    if (i == w - 1 || j == h - 1) {
        return Shade(RampSteel, 0);
    }
    float u = Centre(i, s), v = Centre(j, s);
    const float rx[2] = {2.2f, 13.3f}, ry[2] = {2.0f, 5.5f};
    for (float x : rx) {
        for (float y : ry) {
            int r = Rivet(u, v, x, y, s);
            if (r != Keep) {
                return r;
            }
        }
    }
    int k = BevelLevel(i, j, w - 1, h - 1, s, 8);
    float sheen = std::fmod(u + 2.0f * v, 14.0f);
    if (i >= s && j >= s && i < w - 1 - s && j < h - 1 - s && sheen > 5.0f && sheen < 8.0f) {
        k += 3;
    }
    return Shade(RampSteel, k);
}

// Armoured brick: dark blue steel braced by a cross of plates.
int ArmouredPixel(int i, int j, int s) {
    int w = 16 * s, h = 8 * s;
    if (i == w - 1 || j == h - 1) {
        return IndexBlack;
    }
    float u = Centre(i, s), v = Centre(j, s);
    int k = BevelLevel(i, j, w - 1, h - 1, s, 7);
    bool inside = i >= s && j >= s && i < w - 1 - s && j < h - 1 - s;
    float d1 = std::fabs((u - 7.5f) * 0.5f - (v - 3.5f));
    float d2 = std::fabs((u - 7.5f) * 0.5f + (v - 3.5f));
    if (inside && (d1 < 0.8f || d2 < 0.8f)) {
        return Shade(RampSteel, (d1 < 0.8f ? (u < 7.5f) : (u > 7.5f)) ? 12 : 9);
    }
    int r = Rivet(u, v, 7.5f, 3.5f, s);
    if (r != Keep) {
        return r;
    }
    return Shade(RampNavy, k + 1);
}

// The flash after a hit, frame 3 first: white hot fading back to bright metal.
int FlashPixel(int f, int i, int j, int s) {
    int w = 16 * s, h = 8 * s;
    if (i == w - 1 || j == h - 1) {
        return Shade(RampSteel, 2 + f);
    }
    int k = BevelLevel(i, j, w - 1, h - 1, s, 7 + 2 * f);
    float u = Centre(i, s), v = Centre(j, s);
    float star = std::fabs(u - 8.0f) * std::fabs(v - 3.5f);
    const float ff = static_cast<float>(f);
    if (star < 0.6f + 0.5f * ff && std::fabs(u - 8.0f) < 2.0f + ff &&
        std::fabs(v - 3.5f) < 1.5f + 0.5f * ff) {
        return IndexWhite;
    }
    return f == 3 ? Shade(RampGold, k + 2) : Shade(RampSteel, k);
}

// One-way brick: a dark glass grille with chevrons of light running the way balls may
// pass (up for code 30, down for code 31), one logical pixel per frame.
int OneWayPixel(bool up, int f, int i, int j, int s) {
    int w = 16 * s, h = 8 * s;
    if (i == w - 1 || j == h - 1) {
        return Shade(RampGlass, 0);
    }
    if (i < s || j < s) {
        return Shade(RampGlass, 10);
    }
    if (i >= w - 1 - s || j >= h - 1 - s) {
        return Shade(RampGlass, 2);
    }
    float u = Centre(i, s), v = Centre(j, s);
    float along = up ? v + float(f) : float(f) - v + 64.0f;
    float phase = std::fmod(along + std::fabs(u - 7.5f) * 0.5f + 64.0f, 4.0f);
    if (std::fabs(u - 7.5f) < 5.0f && phase < 1.2f) {
        return Shade(RampGlass, phase < 0.6f ? 15 : 12);
    }
    return Shade(RampGlass, 3 + int(v / 3.0f));
}

// The fixed shadows of the one-way bricks: a grille shadow, dark rim and dithered middle.
int GrilleShadowPixel(int i, int j, int s) {
    int w = 16 * s, h = 8 * s;
    bool rim = i < s || j < s || i >= w - s || j >= h - s;
    if (rim || (i + j) % 2 == 0) {
        return ShadowColour();
    }
    return IndexKey;
}

} // namespace

int ShadowColour() {
    return Tint(1);
}

void DrawBricks() {
    for (const Pen& pen : BothPens) {
        for (int code = 1; code <= 8; ++code) {
            PaintLogical(pen, Offset(PlainBrick, 0, BrickFrameStep * code),
                         [code](int i, int j, int s) { return PlainPixel(code, i, j, s); });
        }
        for (int f = 0; f < BrickFrames; ++f) {
            const int down = BrickFrameStep * f;
            PaintLogical(pen, Offset(BombBrickPicture, 0, down),
                         [f](int i, int j, int s) { return BombPixel(f, i, j, s); });
            PaintLogical(pen, Offset(CountdownBrick, 0, down),
                         [f](int i, int j, int s) { return FlashPixel(f, i, j, s); });
            PaintLogical(pen, Offset(OneWayDownPicture, 0, down),
                         [f](int i, int j, int s) { return OneWayPixel(true, f, i, j, s); });
            PaintLogical(pen, Offset(OneWayUpPicture, 0, down),
                         [f](int i, int j, int s) { return OneWayPixel(false, f, i, j, s); });
        }
        PaintLogical(pen, ToughBrickPicture, ToughPixel);
        PaintLogical(pen, SolidBrickPicture, SolidPixel);
        PaintLogical(pen, ArmouredBrickPicture, ArmouredPixel);
        PaintLogical(pen, OneWayBrickShadow, GrilleShadowPixel);
        PaintLogical(pen, Offset(OneWayBrickShadow, 0, BrickFrameStep), GrilleShadowPixel);
    }
}
