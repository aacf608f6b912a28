// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/palette.h"

#include <algorithm>

// Defines the sheet's colours and the arithmetic that finds them. BuildPalette puts the 13 ramps
// of 16 shades at entries 2 to 209, the tint ramp at 238 to 253 and the key at 255; entries it
// does not assign stay black. Shade, Tint and TintInShadow only compute indices, so they do not
// depend on BuildPalette having run.
Rgb Palette[256];

namespace {

constexpr int RampStart = 2;

// A colour at position At along a ramp, from 0 (darkest) to 1 (lightest).
struct Stop {
    float At;
    Rgb Colour;
};

// Key colours of each ramp, dark to light; the shades between are interpolated.
struct RampKeys {
    // At must rise from stop to stop: RampColour divides by the difference between neighbours.
    Stop Stops[4];
};

// Indexed by RampId, so the rows must keep the order of that enum.
const RampKeys Keys[RampCount] = {
    {{{0.0f, {18, 20, 28}},
      {0.45f, {92, 100, 116}},
      {0.8f, {176, 184, 198}},
      {1.0f, {250, 252, 255}}}},
    {{{0.0f, {40, 20, 0}},
      {0.45f, {170, 110, 10}},
      {0.8f, {250, 200, 60}},
      {1.0f, {255, 250, 200}}}},
    {{{0.0f, {50, 0, 4}}, {0.5f, {200, 24, 30}}, {0.8f, {255, 96, 90}}, {1.0f, {255, 215, 210}}}},
    {{{0.0f, {60, 20, 0}},
      {0.5f, {230, 110, 10}},
      {0.8f, {255, 170, 70}},
      {1.0f, {255, 230, 190}}}},
    {{{0.0f, {60, 50, 0}},
      {0.5f, {220, 200, 20}},
      {0.8f, {255, 245, 100}},
      {1.0f, {255, 255, 220}}}},
    {{{0.0f, {0, 40, 6}}, {0.5f, {40, 180, 40}}, {0.8f, {130, 240, 110}}, {1.0f, {220, 255, 210}}}},
    {{{0.0f, {0, 40, 50}},
      {0.5f, {20, 190, 210}},
      {0.8f, {110, 240, 250}},
      {1.0f, {220, 255, 255}}}},
    {{{0.0f, {4, 8, 60}}, {0.5f, {30, 70, 220}}, {0.8f, {110, 150, 255}}, {1.0f, {215, 225, 255}}}},
    {{{0.0f, {30, 0, 50}},
      {0.5f, {130, 40, 200}},
      {0.8f, {190, 120, 250}},
      {1.0f, {240, 220, 255}}}},
    {{{0.0f, {60, 0, 30}},
      {0.5f, {230, 60, 160}},
      {0.8f, {255, 140, 210}},
      {1.0f, {255, 225, 245}}}},
    {{{0.0f, {20, 0, 0}}, {0.35f, {190, 30, 0}}, {0.7f, {255, 170, 20}}, {1.0f, {255, 255, 235}}}},
    {{{0.0f, {6, 8, 16}}, {0.4f, {26, 32, 54}}, {0.75f, {60, 72, 110}}, {1.0f, {130, 146, 190}}}},
    {{{0.0f, {0, 20, 50}},
      {0.45f, {40, 120, 200}},
      {0.8f, {140, 210, 255}},
      {1.0f, {235, 250, 255}}}},
};

// Adding 0.5 rounds to the nearest value, for t from 0 to 1. The difference is taken as int, so b
// may be smaller than a.
uint8_t Mix(uint8_t a, uint8_t b, float t) {
    return uint8_t(a + (b - a) * t + 0.5f);
}

Rgb RampColour(const RampKeys& keys, float t) {
    for (int i = 0; i < 3; ++i) {
        const Stop& lo = keys.Stops[i];
        const Stop& hi = keys.Stops[i + 1];
        // The last span takes whatever is left, so a t just above 1 through rounding still gets a
        // colour. Example: shade 3 of the first ramp has t = 0.2, f = 0.2 / 0.45 = 0.44, and red
        // 18 + 74 x 0.44, rounded to 51.
        if (t <= hi.At || i == 2) {
            float f = std::clamp((t - lo.At) / (hi.At - lo.At), 0.0f, 1.0f);
            return {Mix(lo.Colour.R, hi.Colour.R, f), Mix(lo.Colour.G, hi.Colour.G, f),
                    Mix(lo.Colour.B, hi.Colour.B, f)};
        }
    }
    return keys.Stops[3].Colour;
}

} // namespace

void BuildPalette() {
    for (Rgb& c : Palette) {
        c = {0, 0, 0};
    }
    Palette[IndexWhite] = {255, 255, 255};
    for (int r = 0; r < RampCount; ++r) {
        for (int k = 0; k < RampLength; ++k) {
            // Dividing by RampLength - 1 makes shades 0 and 15 exactly the first and last key
            // colours.
            Palette[RampStart + r * RampLength + k] =
                RampColour(Keys[r], float(k) / float(RampLength - 1));
        }
    }
    // The first level's tint, computed as the game computes it.
    const int tint[3] = {150, 100, 180};
    // Multiplying before dividing keeps the integer precision: red runs from 150 x 5 / 20 = 37 to
    // the full 150 at i = 15.
    for (int i = 0; i < TintLength; ++i) {
        Palette[TintFirst + i] = {uint8_t(tint[0] * (i + 5) / 20), uint8_t(tint[1] * (i + 5) / 20),
                                  uint8_t(tint[2] * (i + 5) / 20)};
    }
    Palette[IndexKey] = {255, 0, 255};
}

int Shade(RampId ramp, int k) {
    // The clamp keeps a shade inside its own ramp: Shade(RampGold, 20) is 2 + 16 + 15 = 33.
    return RampStart + ramp * RampLength + std::clamp(k, 0, RampLength - 1);
}

int Tint(int k) {
    return TintFirst + std::clamp(k, 0, TintLength - 1);
}

int TintInShadow(int k) {
    // Entry k shows (k + 5) / 20 of the tint; 60 % of that is entry 0.6 (k + 5) - 5.
    int dark = int(0.6f * float(k + 5) - 5.0f + 0.5f);
    // Entry 15 gives 7, which shows 12 / 20 of the tint. Entries 0 to 4 all end at entry 0, the
    // darkest there is.
    return Tint(dark);
}
