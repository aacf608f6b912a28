// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/shading.h"

#include <algorithm>
#include <cmath>

// Turns a position on a flat bevelled, spherical or cylindrical surface into a shade level. The
// three functions are independent and keep no state. The round ones clamp to 0-15, while
// BevelLevel returns anything from base - 6 to base + 6.
int BevelLevel(int i, int j, int w, int h, int s, int base) {
    int left = i, top = j, right = w - 1 - i, bottom = h - 1 - j;
    int lit = std::min(left, top);
    int dark = std::min(right, bottom);
    // On corner ties the lit edge wins, so the top right pixel, with lit and dark both 0, is
    // light.
    if (dark < s && (dark < lit || lit >= s)) {
        return base - (dark == 0 ? 6 : 3);
    }
    if (lit < s) {
        return base + (lit == 0 ? 6 : 4);
    }
    float t = float(j) / float(std::max(1, h - 1));
    return base + int(std::lround(1.5f - 3.0f * t));
}

int SphereLevel(float nx, float ny) {
    float r2 = nx * nx + ny * ny;
    float nz = std::sqrt(std::max(0.0f, 1.0f - r2));
    // Light from the top left and a little in front.
    float l = (-0.5f * nx - 0.6f * ny + 0.62f * nz);
    // The high power confines the highlight to where l is near 1; unlit points keep the 0.15
    // ambient term, which gives level 2.
    float spot = std::pow(std::max(0.0f, l), 18.0f);
    float v = 0.15f + 0.75f * std::max(0.0f, l) + 0.6f * spot;
    return std::clamp(int(v * 15.0f + 0.5f), 0, 15);
}

int CylinderLevel(float n, int base) {
    float nz = std::sqrt(std::max(0.0f, 1.0f - n * n));
    float l = -0.55f * n + 0.8f * nz;
    float spot = std::pow(std::max(0.0f, l), 14.0f);
    // The peak is near n = -0.57 at base + 5; n = 0 gives base + 2 and n = 1 gives base - 9,
    // before clamping.
    return std::clamp(base + int(std::lround(8.0f * l - 5.0f + 4.0f * spot)), 0, 15);
}
