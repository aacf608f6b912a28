// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/art_hazards.h"

#include "tools/sheet/art_bricks.h"
#include "tools/sheet/canvas.h"
#include "tools/sheet/palette.h"
#include "tools/sheet/shading.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float Pi = 3.14159265f;
constexpr int Frames = HazardFrames;

struct Vec {
    float X, Y, Z;
};

Vec Rotate(Vec p, float a, float b) {
    // About the vertical axis by a, then tilted toward the viewer by b.
    Vec q = {p.X * std::cos(a) + p.Z * std::sin(a), p.Y, -p.X * std::sin(a) + p.Z * std::cos(a)};
    return {q.X, q.Y * std::cos(b) - q.Z * std::sin(b), q.Y * std::sin(b) + q.Z * std::cos(b)};
}

// Look 0: a gold cube tumbling a quarter turn over the seven frames.
int CubePixel(int f, float u, float v) {
    float a = float(f) * (Pi / 2.0f) / Frames + 0.4f, b = 0.55f;
    const Vec normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    float px = (u - 8.0f) / 4.3f, py = (v - 8.0f) / 4.3f;
    for (const Vec& n0 : normals) {
        Vec n = Rotate(n0, a, b);
        if (n.Z <= 0.05f) {
            continue;
        }
        // The face's two in-plane axes.
        Vec t0 = std::fabs(n0.X) > 0.5f ? Vec{0, 1, 0} : Vec{1, 0, 0};
        Vec t1 = {n0.Y * t0.Z - n0.Z * t0.Y, n0.Z * t0.X - n0.X * t0.Z, n0.X * t0.Y - n0.Y * t0.X};
        Vec e0 = Rotate(t0, a, b), e1 = Rotate(t1, a, b);
        // Solve centre + s e0 + t e1 = (px, py) in screen x, y.
        float det = e0.X * e1.Y - e0.Y * e1.X;
        if (std::fabs(det) < 1e-4f) {
            continue;
        }
        float rx = px - n.X, ry = py - n.Y;
        float fs = (rx * e1.Y - ry * e1.X) / det;
        float ft = (e0.X * ry - e0.Y * rx) / det;
        if (std::fabs(fs) <= 1.0f && std::fabs(ft) <= 1.0f) {
            if (std::max(std::fabs(fs), std::fabs(ft)) > 0.82f) {
                return Shade(RampGold, 3);
            }
            float l = -0.45f * n.X - 0.55f * n.Y + 0.7f * n.Z;
            int k = 4 + int(std::max(0.0f, l) * 11.0f);
            if (std::fabs(fs) < 0.3f && std::fabs(ft) < 0.3f) {
                return Shade(RampRed, k); // a jewel set in every face
            }
            return Shade(RampGold, k);
        }
    }
    return IndexKey;
}

// Look 1: a pulsing green orb with three sparks orbiting it, a third of a turn per cycle.
int OrbPixel(int f, float u, float v) {
    float t = float(f) / Frames;
    for (int k = 0; k < 3; ++k) {
        float ang = 2.0f * Pi * (t / 3.0f + float(k) / 3.0f);
        float sx = 8.0f + 6.2f * std::cos(ang), sy = 8.0f + 3.0f * std::sin(ang);
        float d2 = (u - sx) * (u - sx) + (v - sy) * (v - sy);
        if (d2 < 1.3f && std::sin(ang) > -0.2f) {
            return d2 < 0.5f ? IndexWhite : Shade(RampCyan, 12);
        }
    }
    float r = 4.6f + 0.9f * std::sin(2.0f * Pi * t);
    float nx = (u - 8.0f) / r, ny = (v - 8.0f) / r;
    float d2 = nx * nx + ny * ny;
    if (d2 <= 1.0f) {
        if (d2 > 0.78f) {
            return Shade(RampGreen, 2);
        }
        int k = SphereLevel(nx, ny);
        float swirl = std::sin(6.0f * std::atan2(ny, nx) + 5.0f * std::sqrt(d2) - 2.0f * Pi * t);
        return Shade(RampGreen, k + (swirl > 0.6f ? 2 : 0));
    }
    return IndexKey;
}

// Look 2: a spinning four-pointed crystal star, an eighth of a turn per cycle, glowing.
int StarPixel(int f, float u, float v) {
    float dx = u - 8.0f, dy = v - 8.0f;
    float r = std::sqrt(dx * dx + dy * dy);
    float ang = std::atan2(dy, dx) - float(f) * (Pi / 2.0f) / Frames;
    float c = std::fabs(std::cos(2.0f * ang));
    float edge = 2.6f + 4.8f * std::pow(c, 6.0f);
    if (r > edge) {
        return IndexKey;
    }
    if (r > edge - 0.7f) {
        return Shade(RampPurple, 3);
    }
    // Facets: the side of each point facing the light is brighter.
    float facet = std::sin(4.0f * ang);
    int k = 8 + int(4.0f * (1.0f - r / edge)) + (facet > 0.0f ? 2 : -2);
    if (r < 1.5f) {
        return Shade(RampPink, 14);
    }
    return Shade(RampPurple, k);
}

int HazardPixel(int look, int f, int i, int j, int s) {
    float u = Centre(i, s), v = Centre(j, s);
    switch (look) {
    case 0:
        return CubePixel(f, u, v);
    case 1:
        return OrbPixel(f, u, v);
    default:
        return StarPixel(f, u, v);
    }
}

} // namespace

void DrawHazards() {
    for (const Pen& pen : BothPens) {
        for (int look = 0; look < HazardLooks; ++look) {
            const int down = HazardFrame.H * look;
            for (int f = 0; f < Frames; ++f) {
                PaintLogical(pen, Offset(HazardFrame, HazardFrame.W * f, down),
                             [=](int i, int j, int s) { return HazardPixel(look, f, i, j, s); });
            }
            // The shadow is the outline of the middle frame.
            PaintLogical(pen, Offset(HazardShadow, 0, down), [=](int i, int j, int s) {
                return HazardPixel(look, 3, i, j, s) != IndexKey ? ShadowColour() : IndexKey;
            });
        }
    }
}
