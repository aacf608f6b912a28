// A minimal PNG writer: 8-bit RGB, compressed with fixed-Huffman deflate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// rgb holds width * height pixels, three bytes each, row by row from the top.
// Returns false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);
