/*
 * Builds the complete BMP in memory from SheetPixels and Palette, in the order the format demands:
 * file header, info header, colour table, pixel rows. It then writes everything with a single
 * call, so the sizes given in the headers must match what is appended after them.
 */
#include "tools/sheet/bmp_writer.h"

#include "tools/sheet/canvas.h"
#include "tools/sheet/palette.h"

#include <cstdio>
#include <vector>

namespace {

// Low byte first, as BMP fields are little-endian; Put32 relies on this by sending its low half
// first.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

} // namespace

bool WriteSheetBmp(const std::string& path) {
    // 14 + 40 + 1024 = 1078 bytes, which is also where the pixels begin. Palette must have 256
    // entries for this to hold.
    const uint32_t headerSize = 14 + 40 + 256 * 4;
    const uint32_t rowSize = (SheetWidth + 3) / 4 * 4;
    const uint32_t imageSize = rowSize * SheetHeight;
    std::vector<uint8_t> out;
    out.reserve(headerSize + imageSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, headerSize + imageSize);
    Put32(out, 0);
    Put32(out, headerSize);
    Put32(out, 40);
    Put32(out, SheetWidth);
    Put32(out, SheetHeight); // positive: rows are stored bottom-up
    Put16(out, 1);
    Put16(out, 8);
    Put32(out, 0); // no compression
    Put32(out, imageSize);
    Put32(out, 2835); // 72 dpi
    Put32(out, 2835);
    Put32(out, 256);
    Put32(out, 0);
    for (const Rgb& c : Palette) {
        out.push_back(c.B);
        out.push_back(c.G);
        out.push_back(c.R);
        out.push_back(0);
    }
    for (int y = SheetHeight - 1; y >= 0; --y) {
        for (uint32_t x = 0; x < rowSize; ++x) {
            // Columns past the sheet's width are the zero padding that brings a row to a multiple
            // of 4.
            out.push_back(x < uint32_t(SheetWidth) ? SheetPixels[y][x] : 0);
        }
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        return false;
    }
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose comes first in the test so that the file is closed even after a short write, and
    // because buffered data may only fail to reach the disk at that point.
    return std::fclose(f) == 0 && ok;
}
