// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/art_explosions.h"

#include "tools/sheet/canvas.h"
#include "tools/sheet/palette.h"
#include "tools/sheet/shading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr float Pi = 3.14159265f;
constexpr int Puffs = 9;

// A fixed hash: the same noise for the same logical place in both sizes.
float Noise(float x, float y) {
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    float fx = x - float(xi), fy = y - float(yi);
    auto h = [](int a, int b) {
        uint32_t n = uint32_t(a) * 374761393u + uint32_t(b) * 668265263u;
        n = (n ^ (n >> 13)) * 1274126177u;
        return float((n ^ (n >> 16)) & 0xffff) / 65535.0f;
    };
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float top = h(xi, yi) + (h(xi + 1, yi) - h(xi, yi)) * sx;
    float bottom = h(xi, yi + 1) + (h(xi + 1, yi + 1) - h(xi, yi + 1)) * sx;
    return top + (bottom - top) * sy;
}

// Frame n (0-11) at logical (u, v) of the 32 x 24 box: a flash that swells into a
// fireball, breaks into flaming puffs and fades into thin smoke.
int ExplosionPixel(int n, float u, float v, int s) {
    float t = float(n) / 11.0f;
    float heat = 0.0f, smoke = 0.0f;
    for (int p = 0; p < Puffs; ++p) {
        float ang = 2.0f * Pi * float(p) / Puffs + 0.7f * float(p % 3);
        float dist = (p == 0 ? 0.0f : 1.0f) * (2.0f + 7.0f * std::sqrt(t));
        float cx = 16.0f + dist * std::cos(ang),
              cy = 12.0f + 0.8f * dist * std::sin(ang) - 3.0f * t;
        float r =
            (p == 0 ? 3.5f : 2.2f) + 4.0f * std::sqrt(t) - (t > 0.6f ? 6.0f * (t - 0.6f) : 0.0f);
        if (n == 0) {
            r = p == 0 ? 4.5f : 0.0f;
        }
        if (r <= 0.0f) {
            continue;
        }
        float d = std::sqrt((u - cx) * (u - cx) + (v - cy) * (v - cy)) / r;
        float body = 1.0f - d;
        heat = std::max(heat, body * (1.15f - 1.1f * t));
        smoke = std::max(smoke, body);
    }
    float grain = Noise(u * 0.9f + float(n) * 3.1f, v * 0.9f) * 0.55f +
                  Noise(u * 2.1f, v * 2.1f + float(n)) * (s == 2 ? 0.35f : 0.2f);
    if (heat > 0.0f) {
        heat += (grain - 0.45f) * 0.45f;
    }
    if (smoke > 0.0f) {
        smoke += (grain - 0.45f) * 0.6f;
    }
    // Keep clear of the box's outer eight fine pixels each side: the large font's last
    // column shares those sheet pixels with the first column of frames.
    if (u < 4.0f || u >= 28.0f) {
        return IndexKey;
    }
    if (n == 0 && heat > 0.15f) {
        return heat > 0.6f ? IndexWhite : Shade(RampFire, 14);
    }
    if (heat > 0.12f) {
        return Shade(RampFire, std::clamp(int(heat * 17.0f) + 2, 3, 15));
    }
    if (smoke > 0.1f && t > 0.15f) {
        // Thinning smoke: a dither whose density falls with time.
        float density = smoke * (1.3f - t);
        if (density > 0.35f ||
            (density > 0.15f &&
             (int(u * static_cast<float>(s)) + int(v * static_cast<float>(s))) % 2 == 0)) {
            return Shade(RampSteel, 2 + int(smoke * 6.0f));
        }
    }
    return IndexKey;
}

} // namespace

void DrawExplosions() {
    for (int n = 0; n < ExplosionFrames; ++n) {
        int a = n % ExplosionColumns, b = n / ExplosionColumns;
        const SheetRect& f = ExplosionFine;
        const SheetRect& c = ExplosionCoarse;
        PaintSheet(Offset(f, f.W * a, f.H * b),
                   [n](int i, int j) { return ExplosionPixel(n, Centre(i, 2), Centre(j, 2), 2); });
        PaintSheet(Offset(c, c.W * a, c.H * b),
                   [n](int i, int j) { return ExplosionPixel(n, Centre(i, 1), Centre(j, 1), 1); });
    }
}
