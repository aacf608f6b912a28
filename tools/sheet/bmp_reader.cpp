/*
 * Parses a BMP without SDL: the whole file is loaded into memory, its header fields are checked,
 * and then palette and pixels are copied out. The caller's image is written only after the last
 * check, so a false result leaves it unchanged.
 */
#include "tools/sheet/bmp_reader.h"

#include <cstdio>

namespace {

// Starts at the highest byte and shifts down to the lowest: bytes 36 04 00 00 (hex) give 0x436, or
// 1078. The caller must make sure the bytes exist.
uint32_t Le(const std::vector<uint8_t>& d, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | d[at + i];
    }
    return v;
}

} // namespace

bool ReadIndexedBmp(const std::string& path, IndexedImage& image) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return false;
    }
    std::vector<uint8_t> d;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        d.insert(d.end(), buf, buf + n);
    }
    std::fclose(f);
    // The size test comes first, so the fixed header fields up to byte 53 can be read.
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M' || Le(d, 28, 2) != 8 || Le(d, 30, 4) != 0) {
        return false;
    }
    uint32_t offset = Le(d, 10, 4), infoSize = Le(d, 14, 4);
    int w = int(Le(d, 18, 4)), h = int(int32_t(Le(d, 22, 4)));
    // A negative height marks rows stored top to bottom.
    bool bottomUp = h > 0;
    h = h < 0 ? -h : h;
    // A count of 0 stands for the full 256 colours.
    uint32_t colours = Le(d, 46, 4) ? Le(d, 46, 4) : 256;
    // Rows are padded to 4 bytes: width 5 takes 8.
    size_t row = (size_t(w) + 3) / 4 * 4;
    if (d.size() < offset + row * h || 14 + infoSize + colours * 4 > offset) {
        return false;
    }
    for (uint32_t c = 0; c < colours && c < 256; ++c) {
        size_t at = 14 + infoSize + c * 4;
        // Entries are stored blue, green, red, so the order is reversed here.
        image.Palette[c][0] = d[at + 2];
        image.Palette[c][1] = d[at + 1];
        image.Palette[c][2] = d[at];
    }
    image.W = w;
    image.H = h;
    image.Index.resize(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        size_t src = offset + row * size_t(bottomUp ? h - 1 - y : y);
        for (int x = 0; x < w; ++x) {
            image.Index[size_t(y) * w + x] = d[src + x];
        }
    }
    return true;
}
