// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Cuts the ball out of the sprite sheet's fine copy and writes it as a square RGBA PNG,
// every sheet pixel enlarged to scale x scale; the colour key becomes transparent.
//   make_icon quenvarix.dat icon.png scale
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gfx/sheet_layout.h"

static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < size; i++) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; bit++) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

static void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

static void PutChunk(std::vector<uint8_t>& out, const char* type,
                     const std::vector<uint8_t>& body) {
    PutBigEndian(out, static_cast<uint32_t>(body.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBigEndian(out, Crc32(typed.data(), typed.size()));
}

// A zlib stream of stored (uncompressed) deflate blocks: the icon is small.
static std::vector<uint8_t> ZlibStored(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out = {0x78, 0x01};
    size_t at = 0;
    do {
        size_t length = raw.size() - at < 65535 ? raw.size() - at : 65535;
        out.push_back(at + length == raw.size() ? 1 : 0);
        out.push_back(static_cast<uint8_t>(length));
        out.push_back(static_cast<uint8_t>(length >> 8));
        out.push_back(static_cast<uint8_t>(~length));
        out.push_back(static_cast<uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<long>(at),
                   raw.begin() + static_cast<long>(at + length));
        at += length;
    } while (at < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

int main(int argc, char** argv) {
    if (argc != 4 || std::atoi(argv[3]) < 1) {
        std::fprintf(stderr, "usage: %s SHEET.bmp OUT.png SCALE\n", argv[0]);
        return 2;
    }
    const int scale = std::atoi(argv[3]);
    SDL_Surface* sheet = SDL_LoadBMP(argv[1]);
    if (!sheet || sheet->format->BitsPerPixel != 8 || !sheet->format->palette) {
        std::fprintf(stderr, "%s: not an 8-bit sprite sheet: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    // The fine copy holds every logical rectangle at twice its coordinates.
    const SheetRect ball = {BallFrame.X * 2, BallFrame.Y * 2, BallFrame.W * 2, BallFrame.H * 2};
    const int size = ball.W * scale;
    std::vector<uint8_t> raw;
    SDL_LockSurface(sheet);
    for (int y = 0; y < size; y++) {
        raw.push_back(0); // no filter
        const uint8_t* row = static_cast<const uint8_t*>(sheet->pixels) +
                             (ball.Y + y / scale) * sheet->pitch + ball.X;
        for (int x = 0; x < size; x++) {
            uint8_t index = row[x / scale];
            SDL_Color c = sheet->format->palette->colors[index];
            raw.insert(raw.end(), {c.r, c.g, c.b, static_cast<uint8_t>(index == 255 ? 0 : 255)});
        }
    }
    SDL_UnlockSurface(sheet);
    SDL_FreeSurface(sheet);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(size));
    PutBigEndian(header, static_cast<uint32_t>(size));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", ZlibStored(raw));
    PutChunk(png, "IEND", {});
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out || std::fwrite(png.data(), 1, png.size(), out) != png.size() ||
        std::fclose(out) != 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
