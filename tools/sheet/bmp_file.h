// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// 8-bit palettized BMP files (the sprite sheet) read and written through SDL, the same
// loader the game uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct IndexedImage {
    int W = 0, H = 0;
    std::vector<uint8_t> Index; // rows top to bottom
    uint8_t Palette[256][3] = {};
    int At(int x, int y) const { return Index[size_t(y) * W + x]; }
};

// Returns false for a missing file or anything SDL does not load as an 8-bit palettized
// surface.
bool ReadIndexedBmp(const std::string& path, IndexedImage& image);

// Writes the image with a 256-colour palette and bottom-up rows. Returns false when the
// file cannot be written.
bool WriteIndexedBmp(const std::string& path, const IndexedImage& image);
