// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/art_walls.h"

#include "tools/sheet/canvas.h"
#include "tools/sheet/palette.h"
#include "tools/sheet/shading.h"

#include <cmath>

namespace {

// A bolt head of radius r (logical) centred at (cx, cy); returns Keep outside it.
int BoltPixel(float u, float v, float cx, float cy, float r, int s) {
    float dx = (u - cx) / r, dy = (v - cy) / r;
    float d2 = dx * dx + dy * dy;
    if (d2 > 1.0f) {
        return Keep;
    }
    if (d2 > (s == 2 ? 0.72f : 0.55f)) {
        return Shade(RampSteel, 2);
    }
    int k = SphereLevel(dx * 1.15f, dy * 1.15f);
    return Shade(RampSteel, 3 + k * 12 / 15);
}

// One wall strip, 16 logical pixels across: along and across are sheet-pixel offsets,
// the long axis running along the wall.
int WallPixel(int along, int across, int s) {
    float u = Centre(across, s);
    float a = Centre(along, s);
    float period = std::fmod(a, 40.0f);
    if (period >= 16.0f && period < 24.0f) {
        // A clamp band with a bolt in its middle.
        int b = BoltPixel(u, period, 8.0f, 20.0f, 2.4f, s);
        if (b != Keep) {
            return b;
        }
        int i = across, j = int((period - 16.0f) * static_cast<float>(s));
        return Shade(RampSteel, BevelLevel(j, i, 8 * s, 16 * s, s, 8));
    }
    if (u < 1.0f) {
        return Shade(RampSteel, 3);
    }
    if (u < 5.0f) {
        return Shade(RampSteel, CylinderLevel((u - 3.0f) / 2.0f, 10));
    }
    if (u < 6.0f) {
        return Shade(RampSteel, 1);
    }
    if (u < 10.0f) {
        // The glowing tube in the groove, in a colour of its own: frame art never uses the
        // tint ramp, so a piece redrawn in another level looks the same.
        float n = (u - 8.0f) / 2.0f;
        float l = 1.0f - (n + 0.35f) * (n + 0.35f);
        return Shade(RampCyan, int(std::lround(3.0f + 11.0f * std::fmax(0.0f, l))));
    }
    if (u < 11.0f) {
        return Shade(RampSteel, 7);
    }
    if (u < 15.0f) {
        return Shade(RampSteel, CylinderLevel((u - 13.0f) / 2.0f, 9));
    }
    return Shade(RampSteel, 1);
}

int CornerPixel(int i, int j, int s) {
    int b = BoltPixel(Centre(i, s), Centre(j, s), 8.0f, 8.0f, 3.2f, s);
    if (b != Keep) {
        return b;
    }
    return Shade(RampSteel, BevelLevel(i, j, 16 * s, 16 * s, s, 8));
}

void DrawWallsAt(const Pen& pen) {
    auto along = [](int i, int j, int s) { return WallPixel(j, i, s); };
    PaintLogical(pen, LeftWall, along);
    PaintLogical(pen, RightWall, along);
    // The top wall between the two side walls, its pattern running on from the left wall.
    const SheetRect top = {TopWall.X, TopWall.Y, RightWall.X - TopWall.X, TopWall.H};
    PaintLogical(pen, top, [](int i, int j, int s) { return WallPixel(i + TopWall.X * s, j, s); });
    PaintLogical(pen, LeftWall.X, LeftWall.Y, LeftWall.W, TopWall.H, CornerPixel);
    PaintLogical(pen, RightWall.X, RightWall.Y, RightWall.W, TopWall.H, CornerPixel);
}

// The gate housing (x 104-135 of the top wall): two posts around the gate's opening.
void DrawGateHousing(const Pen& pen) {
    auto post = [](int i, int j, int s) {
        int b = BoltPixel(Centre(i, s), Centre(j, s), 4.0f, 8.0f, 1.8f, s);
        if (b != Keep) {
            return b;
        }
        return Shade(RampSteel, BevelLevel(i, j, 8 * s, 16 * s, s, 7));
    };
    PaintLogical(pen, TopGate.X - 8, TopGate.Y, 8, TopGate.H, post);
    PaintLogical(pen, TopGate.X + TopGate.W, TopGate.Y, 8, TopGate.H, post);
}

// The gate strip at x 112-127, y 0-31: the shutter on top, the open shaft below. The game
// shows the 16 x 16 window at row g, so the shutter appears to roll up as g grows.
int GatePixel(int i, int j, int s) {
    float u = Centre(i, s), v = Centre(j, s);
    int w = 16 * s;
    if (v < 16.0f) {
        if (v >= 14.0f) {
            return Shade(RampGold, v >= 15.0f ? 3 : 7); // the shutter's lip
        }
        // Rolling shutter slats, each 2 logical rows.
        float slat = std::fmod(v, 2.0f);
        int base = slat < 0.5f ? 12 : (slat < 1.5f ? 8 : 4);
        if (i < s || i >= w - s) {
            return Shade(RampSteel, 2);
        }
        return Shade(RampSteel, base - int(u / 5.0f));
    }
    // The shaft: dark, shaded across only, so the rolling shutter reveals a still hole.
    if (i < s || i >= w - s) {
        return Shade(RampSteel, 2);
    }
    float n = (u - 8.0f) / 7.0f;
    return Shade(RampNavy, int(std::lround(4.0f - 4.0f * n * n)));
}

// The closed exit door: a hatch in the right wall at y 216-231.
int HatchPixel(int i, int j, int s) {
    int w = 16 * s, h = 16 * s;
    float u = Centre(i, s), v = Centre(j, s);
    if (i < s || j < s || i >= w - s || j >= h - s) {
        return Shade(RampSteel, 1);
    }
    int lvl = BevelLevel(i - s, j - s, w - 2 * s, h - 2 * s, s, 8);
    // Two warning stripes and a rivet row mark it as a door.
    if (v >= 3.0f && v < 13.0f && u >= 6.0f && u < 10.0f) {
        bool stripe = std::fmod(u + v, 4.0f) < 2.0f;
        return stripe ? Shade(RampYellow, 9) : Shade(RampSteel, 2);
    }
    return Shade(RampSteel, lvl);
}

// Open exit door frame f (0-2): the tunnel with chevrons of light moving right.
int OpenDoorPixel(int i, int j, int s, int f) {
    int h = 16 * s;
    float u = Centre(i, s), v = Centre(j, s);
    if (j < s || j >= h - s) {
        return Shade(RampSteel, j < s ? 12 : 2);
    }
    if (j < 2 * s || j >= h - 2 * s) {
        return Shade(RampSteel, 5);
    }
    float dv = std::fabs(v - 8.0f);
    float phase = std::fmod(u + dv - float(f) * 16.0f / 3.0f + 64.0f, 16.0f / 3.0f);
    if (dv < 4.5f && phase < 1.6f) {
        return Shade(RampGold, phase < 0.8f ? 13 : 9);
    }
    return Shade(RampNavy, 2 + int(4.0f - dv * 0.6f));
}

} // namespace

void DrawWalls() {
    for (const Pen& pen : BothPens) {
        DrawWallsAt(pen);
        DrawGateHousing(pen);
    }
}

void DrawTopGate() {
    for (const Pen& pen : BothPens) {
        PaintLogical(pen, TopGateStrip, GatePixel);
    }
}

void DrawExitDoor() {
    for (const Pen& pen : BothPens) {
        PaintLogical(pen, ExitDoorWindow, HatchPixel);
        for (int f = 0; f < ExitDoorOpenFrames; ++f) {
            PaintLogical(pen, Offset(ExitDoorOpenFrame, -ExitDoorOpenFrame.W * f, 0),
                         [f](int i, int j, int s) { return OpenDoorPixel(i, j, s, f); });
        }
    }
}
