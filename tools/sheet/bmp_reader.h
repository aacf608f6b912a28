// Reads an 8-bit palettized BMP (the sheet) back into indices and a palette.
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

// Returns false for a missing file or anything but an uncompressed 8-bit BMP.
bool ReadIndexedBmp(const std::string& path, IndexedImage& image);
