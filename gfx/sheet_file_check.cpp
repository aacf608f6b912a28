// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "gfx/sheet_file_check.h"
#include "platform/little_endian.h"

#include <cstdint>

// BMP file header (14 bytes), then the image header: its size, then width, height,
// planes and bits per pixel, 16-bit fields in the old 12-byte form and 32-bit otherwise.
constexpr size_t ImageHeaderAt = 14;
constexpr uint32_t CoreHeaderSize = 12;
constexpr size_t CoreHeaderEnd = ImageHeaderAt + 12;
constexpr size_t InfoHeaderEnd = ImageHeaderAt + 16;
constexpr int SheetDepth = 8;

SheetHeader CheckSheetHeader(const unsigned char* header, size_t size, int minWidth, int minHeight,
                             int* width, int* height) {
    *width = *height = 0;
    if (size < ImageHeaderAt + 4 || header[0] != 'B' || header[1] != 'M') {
        return SheetHeader::Fine;
    }
    const unsigned char* image = header + ImageHeaderAt;
    int32_t w = 0;
    int32_t h = 0;
    uint32_t depth = 0;
    if (ReadLittle(image, 4) == CoreHeaderSize) {
        if (size < CoreHeaderEnd) {
            return SheetHeader::Fine;
        }
        w = static_cast<int16_t>(ReadLittle(image + 4, 2));
        h = static_cast<int16_t>(ReadLittle(image + 6, 2));
        depth = ReadLittle(image + 10, 2);
    } else {
        if (size < InfoHeaderEnd) {
            return SheetHeader::Fine;
        }
        w = static_cast<int32_t>(ReadLittle(image + 4, 4));
        h = static_cast<int32_t>(ReadLittle(image + 8, 4));
        depth = ReadLittle(image + 14, 2);
    }
    if (depth != SheetDepth) {
        return SheetHeader::NotEightBit;
    }
    // Guard: -2147483648 has no positive counterpart in 32 bits.
    if (h == INT32_MIN) {
        return SheetHeader::ImpossibleHeight;
    }
    *width = w;
    *height = h < 0 ? -h : h;
    return w < minWidth || *height < minHeight ? SheetHeader::TooSmall : SheetHeader::Fine;
}
