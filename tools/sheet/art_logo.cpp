// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/art_logo.h"

#include "tools/sheet/canvas.h"
#include "tools/sheet/palette.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float Pi = 3.14159265f;

struct Point {
    float X, Y;
};
using Stroke = std::vector<Point>;

// An arc of an ellipse centred at (cx, cy), from angle a0 to a1 (radians, y down).
Stroke Arc(float cx, float cy, float rx, float ry, float a0, float a1) {
    Stroke s;
    for (int k = 0; k <= 16; ++k) {
        float a = a0 + (a1 - a0) * float(k) / 16.0f;
        s.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return s;
}

// Strokes of each letter in a unit box (x 0-1, y 0-1).
std::vector<Stroke> Letter(char c) {
    switch (c) {
    case 'Q':
        return {Arc(0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 2.0f * Pi), {{0.6f, 0.7f}, {1.05f, 1.08f}}};
    case 'U': {
        Stroke s = {{0.0f, 0.0f}, {0.0f, 0.55f}};
        Stroke a = Arc(0.5f, 0.55f, 0.5f, 0.45f, Pi, 0.0f);
        s.insert(s.end(), a.begin(), a.end());
        s.push_back({1.0f, 0.0f});
        return {s};
    }
    case 'E':
        return {{{1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}},
                {{0.0f, 0.5f}, {0.75f, 0.5f}}};
    case 'N':
        return {{{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}}};
    case 'V':
        return {{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}};
    case 'A':
        return {{{0.0f, 1.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}}, {{0.24f, 0.64f}, {0.76f, 0.64f}}};
    case 'R': {
        Stroke s = {{0.0f, 1.0f}, {0.0f, 0.0f}, {0.65f, 0.0f}};
        Stroke a = Arc(0.65f, 0.26f, 0.35f, 0.26f, -Pi / 2.0f, Pi / 2.0f);
        s.insert(s.end(), a.begin(), a.end());
        s.push_back({0.0f, 0.52f});
        return {s, {{0.5f, 0.52f}, {1.0f, 1.0f}}};
    }
    case 'I':
        return {{{0.5f, 0.0f}, {0.5f, 1.0f}},
                {{0.15f, 0.0f}, {0.85f, 0.0f}},
                {{0.15f, 1.0f}, {0.85f, 1.0f}}};
    default: // X
        return {{{0.0f, 0.0f}, {1.0f, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}}};
    }
}

float SegmentDistance(Point p, Point a, Point b) {
    float vx = b.X - a.X, vy = b.Y - a.Y;
    float len = vx * vx + vy * vy;
    float t =
        len > 0.0f ? std::clamp(((p.X - a.X) * vx + (p.Y - a.Y) * vy) / len, 0.0f, 1.0f) : 0.0f;
    return std::hypot(p.X - (a.X + t * vx), p.Y - (a.Y + t * vy));
}

// The logo laid out in logical units (168 x 74): each letter 10 wide, 50 tall, 17.5 apart,
// slanted forward.
constexpr const char* Word = "QUENVARIX";
constexpr float LetterW = 10.0f, LetterH = 50.0f, Pitch = 17.5f, Left = 4.0f, Top = 8.0f;
constexpr float Half = 2.2f;    // half the stroke width
constexpr float Outline = 1.2f; // black rim around the strokes

struct Segment {
    Point A, B;
};
std::vector<Segment> Segments;

void BuildSegments() {
    for (int c = 0; Word[c]; ++c) {
        for (const Stroke& s : Letter(Word[c])) {
            for (size_t k = 0; k + 1 < s.size(); ++k) {
                auto place = [&](Point p) {
                    float y = Top + p.Y * LetterH;
                    float x = Left + float(c) * Pitch + p.X * LetterW + (Top + LetterH - y) * 0.15f;
                    return Point{x, y};
                };
                Segments.push_back({place(s[k]), place(s[k + 1])});
            }
        }
    }
}

float Distance(Point p) {
    float best = 1e9f;
    for (const Segment& s : Segments) {
        best = std::min(best, SegmentDistance(p, s.A, s.B));
    }
    return best;
}

int LogoPixel(int i, int j, int s) {
    Point p = {(float(i) + 0.5f) / float(s), (float(j) + 0.5f) / float(s)};
    float d = Distance(p);
    if (d < Half) {
        // Chrome: a bright sky above the horizon line, warm gold below it, and a bevel
        // lighting the strokes' upper left flanks.
        float e = 0.35f;
        float gx = Distance({p.X + e, p.Y}) - Distance({p.X - e, p.Y});
        float gy = Distance({p.X, p.Y + e}) - Distance({p.X, p.Y - e});
        float lit = -(gx + gy) * 0.5f; // distance grows toward the light: an outer flank
        float rel = (p.Y - Top) / LetterH;
        int k;
        RampId ramp;
        if (rel < 0.5f) {
            ramp = RampGlass;
            k = 15 - int(rel * 14.0f);
        } else {
            ramp = RampGold;
            k = 5 + int((rel - 0.5f) * 18.0f);
        }
        if (d > Half - 1.1f) {
            k += lit > 0.1f ? 3 : (lit < -0.1f ? -4 : 0);
        }
        if (rel >= 0.48f && rel < 0.53f) {
            return Shade(RampNavy, 3); // the horizon of the chrome
        }
        return Shade(ramp, k);
    }
    if (d < Half + Outline) {
        return IndexBlack;
    }
    // A soft drop shadow down and to the right.
    float ds = Distance({p.X - 2.5f, p.Y - 2.5f});
    if (ds < Half + Outline) {
        return Shade(RampNavy, 1);
    }
    return IndexKey;
}

} // namespace

void DrawLogo() {
    BuildSegments();
    PaintSheet(TitleLogoFine, [](int i, int j) { return LogoPixel(i, j, 2); });
    PaintSheet(TitleLogoCoarse, [](int i, int j) { return LogoPixel(i, j, 1); });
}
