// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Shared lighting rules: one light from the top left, bevelled edges, round bodies.
#pragma once

// Shade level (0-15) of a bevelled rectangle w x h sheet pixels at pixel (i, j), drawn at
// scale s: light top and left edges, dark bottom and right ones, s pixels wide each, and
// a soft vertical gradient around base between them.
int BevelLevel(int i, int j, int w, int h, int s, int base);

// Shade level of a lit sphere at normalised position (nx, ny) inside the unit circle:
// brightest toward the top left, with a small specular spot.
int SphereLevel(float nx, float ny);

// Shade level across a cylinder, n from -1 (lit side) to 1.
int CylinderLevel(float n, int base);

// Logical-space centre of sheet pixel i at scale s.
inline float Centre(int i, int s) {
    return (float(i) + 0.5f) / float(s);
}
