// Writes an RGB image as a PNG file with stored (uncompressed) deflate blocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RgbImage {
    int W = 0, H = 0;
    std::vector<uint8_t> Pixels; // R, G, B per pixel, rows top to bottom
};

bool WritePng(const std::string& path, const RgbImage& image);
