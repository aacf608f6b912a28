// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/art_objects.h"

#include "tools/sheet/art_bricks.h"
#include "tools/sheet/canvas.h"
#include "tools/sheet/glyph_bitmap.h"
#include "tools/sheet/palette.h"
#include "tools/sheet/shading.h"

#include <cmath>

namespace {

constexpr float Pi = 3.14159265f;

bool InBall(float u, float v) {
    float dx = u - 4.0f, dy = v - 4.0f;
    return dx * dx + dy * dy <= 3.6f * 3.6f;
}

// Ball frame f: a chrome sphere whose four dark meridians turn 22.5 degrees a frame;
// frames 4-7 are the power ball, glowing in fire colours.
int BallPixel(int f, int i, int j, int s) {
    float u = Centre(i, s), v = Centre(j, s);
    if (!InBall(u, v)) {
        return IndexKey;
    }
    float nx = (u - 4.0f) / 3.6f, ny = (v - 4.0f) / 3.6f;
    float nz = std::sqrt(std::fmax(0.0f, 1.0f - nx * nx - ny * ny));
    int k = SphereLevel(nx, ny);
    float lon = std::atan2(nx, nz) + float(f % 4) * Pi / 8.0f;
    bool band = std::cos(4.0f * lon) > 0.75f && std::fabs(ny) < 0.8f;
    bool rim = nx * nx + ny * ny > (s == 2 ? 0.8f : 0.7f);
    if (f < 4) {
        if (rim) {
            return Shade(RampSteel, std::max(1, k - 6));
        }
        return band ? Shade(RampBlue, k - 2) : Shade(RampSteel, k);
    }
    if (rim) {
        return Shade(RampRed, 3 + k / 3);
    }
    return band ? Shade(RampYellow, k + 2) : Shade(RampFire, 3 + k * 12 / 15);
}

// The paddle body lies in rows 1-8 of its 16-row strip: red end caps 8 pixels wide and a
// steel middle that is the same in every column, so any cut of the strip joins cleanly.
int PaddlePixel(int i, int j, int s, bool shadow) {
    float u = Centre(i, s), v = Centre(j, s);
    if (v < 1.0f || v >= 9.0f) {
        return IndexKey;
    }
    float n = (v - 5.0f) / 4.0f; // across the body, -1 at the top
    float end = u < 8.0f ? 8.0f - u : (u > 40.0f ? u - 40.0f : 0.0f);
    if (end > 0.0f) {
        // Rounded ends: an ellipse of half-width 8 and half-height 4.
        float ex = end / 8.0f;
        if (ex * ex + n * n > 1.0f) {
            return IndexKey;
        }
        if (shadow) {
            return ShadowColour();
        }
        float rim = ex * ex + n * n;
        if (rim > (s == 2 ? 0.86f : 0.78f)) {
            return Shade(RampRed, 2);
        }
        int k = CylinderLevel(n, 9);
        if (u > 40.0f) {
            k -= 1;
        }
        // A light in each cap.
        float lx = (u < 8.0f ? u - 4.0f : u - 44.0f), ly = v - 5.0f;
        if (lx * lx + ly * ly < 1.6f) {
            return Shade(RampYellow, 15 - int(lx * lx + ly * ly) * 3);
        }
        return Shade(RampRed, k);
    }
    if (shadow) {
        return ShadowColour();
    }
    if (v < 2.0f) {
        return Shade(RampSteel, s == 2 && j % 2 == 0 ? 15 : 13);
    }
    if (v >= 8.0f) {
        return Shade(RampSteel, 2);
    }
    if (v >= 4.5f && v < 5.5f) {
        return Tint(13); // a glowing seam in the level's colour
    }
    return Shade(RampSteel, CylinderLevel(n, 9));
}

// Gun frame g: the turret rises out of the paddle's middle, its barrel last.
int GunPixel(int g, int i, int j, int s) {
    float u = Centre(i, s), v = Centre(j, s);
    const float dome[4] = {1.6f, 2.2f, 2.6f, 2.8f};
    const float barrelTop[4] = {9.0f, 3.0f, 1.0f, 0.0f};
    float dx = (u - 4.0f) / dome[g], dy = (v - 5.0f) / dome[g];
    if (dx * dx + dy * dy <= 1.0f && v <= 6.0f) {
        if (dx * dx + dy * dy > 0.75f) {
            return Shade(RampSteel, 2);
        }
        return Shade(RampGold, SphereLevel(dx, dy));
    }
    if (std::fabs(u - 4.0f) < 1.0f && v >= barrelTop[g] && v < 5.0f) {
        return Shade(RampSteel, u < 4.0f ? 13 : 7);
    }
    return IndexKey;
}

// The shot: a bolt of light, white hot at its head with a fading tail.
int ShotPixel(int i, int j, int s) {
    float u = Centre(i, s), v = Centre(j, s);
    float dx = std::fabs(u - 4.0f);
    if (v < 1.0f || v > 14.0f) {
        return IndexKey;
    }
    float width = v < 3.0f ? 0.8f + (v - 1.0f) * 0.4f : 1.6f - (v - 3.0f) * 0.1f;
    if (dx > width) {
        return IndexKey;
    }
    if (dx < width * 0.45f && v < 9.0f) {
        return IndexWhite;
    }
    return Shade(RampFire, 14 - int(v * 0.7f));
}

bool InCapsule(float u, float v) {
    float n = (v - 4.0f) / 4.0f;
    float end = u < 4.0f ? 4.0f - u : (u > 12.0f ? u - 12.0f : 0.0f);
    float ex = end / 4.0f;
    return ex * ex + n * n <= 1.0f;
}

const RampId CapsuleRamps[9] = {RampBlue, RampOrange, RampGreen,  RampCyan, RampPurple,
                                RampRed,  RampPink,   RampYellow, RampSteel};
const char CapsuleLetters[9] = {'E', 'S', 'C', 'R', 'M', 'P', 'L', 'X', 'G'};

int CapsulePixel(int k, int i, int j, int s) {
    float u = Centre(i, s), v = Centre(j, s);
    if (!InCapsule(u, v)) {
        return IndexKey;
    }
    if (!InCapsule(u + 0.5f, v + 0.5f) || !InCapsule(u - 0.5f, v - 0.5f)) {
        return Shade(CapsuleRamps[k - 1], 2);
    }
    float n = (v - 4.0f) / 4.0f;
    int lvl = CylinderLevel(n, 9);
    if (std::fabs(u - 8.0f) < 3.5f && std::fabs(n) < 0.7f) {
        lvl -= 3; // a darker window for the rolling letter
    }
    return Shade(CapsuleRamps[k - 1], lvl);
}

} // namespace

void DrawBall() {
    for (const Pen& pen : BothPens) {
        for (int f = 0; f < BallFrames; ++f) {
            PaintLogical(pen, Offset(BallFrame, 0, BallFrameStep * f),
                         [f](int i, int j, int s) { return BallPixel(f, i, j, s); });
        }
        PaintLogical(pen, BallShadow, [](int i, int j, int s) {
            return InBall(Centre(i, s), Centre(j, s)) ? ShadowColour() : IndexKey;
        });
    }
}

void DrawPaddle() {
    for (const Pen& pen : BothPens) {
        PaintLogical(pen, PaddleStrip,
                     [](int i, int j, int s) { return PaddlePixel(i, j, s, false); });
        PaintLogical(pen, PaddleShadowStrip,
                     [](int i, int j, int s) { return PaddlePixel(i, j, s, true); });
    }
}

void DrawGun() {
    for (const Pen& pen : BothPens) {
        for (int g = 0; g < GunTurretFrames; ++g) {
            PaintLogical(pen, Offset(GunTurret, 0, GunTurret.H * g),
                         [g](int i, int j, int s) { return GunPixel(g, i, j, s); });
        }
        PaintLogical(pen, ShotPicture, ShotPixel);
    }
}

void DrawCapsules() {
    for (const Pen& pen : BothPens) {
        const int scale = pen.Scale;
        for (int k = 1; k <= CapsuleKinds; ++k) {
            PaintLogical(pen, Offset(CapsuleBody, CapsuleKindStep * k, 0),
                         [k](int i, int j, int s) { return CapsulePixel(k, i, j, s); });
            // The label strip: the letter every 8 rows, so each 8-row window of it shows
            // one letter rolling upward.
            Bitmap b = TinyGlyphBitmap(GlyphOf(CapsuleLetters[k - 1]), scale);
            const SheetRect label = Offset(CapsuleLabel, CapsuleKindStep * k, 0);
            PaintLogical(pen, label.X, label.Y, label.W, label.H + CapsuleLabelRolls - 1,
                         [&](int i, int j, int) {
                             int x = i - 6 * scale, y = j % (8 * scale) - scale;
                             if (b.At(x, y)) {
                                 return IndexWhite;
                             }
                             if (b.At(x - 1, y - 1) || b.At(x - 1, y) || b.At(x, y - 1)) {
                                 return IndexBlack;
                             }
                             return IndexKey;
                         });
        }
        PaintLogical(pen, CapsuleShadow, [](int i, int j, int s) {
            return InCapsule(Centre(i, s), Centre(j, s)) ? ShadowColour() : IndexKey;
        });
    }
}
