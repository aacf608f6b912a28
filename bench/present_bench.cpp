// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The present alone: the 16-bit picture converted to the display's format and enlarged,
// at 1x, 2x and 4x for both pictures, beside a memcpy of the same number of display bytes
// (what the present writes cannot cost less than writing them once). The formats: the
// X server's 24-bit depth as xRGB8888 (shifts), a 32-bit format that needs the tables,
// packed 24-bit, and 565 (rows copied).
#include "platform/present.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct BenchFormat {
    const char* Name;
    int Bits;
    Uint32 R, G, B;
};

constexpr BenchFormat Formats[] = {
    {"xRGB8888", 32, 0xFF0000, 0xFF00, 0xFF},
    {"xBGR8888", 32, 0xFF, 0xFF00, 0xFF0000},
    {"RGB888", 24, 0xFF0000, 0xFF00, 0xFF},
    {"RGB565", 16, 0xF800, 0x07E0, 0x1F},
};

SDL_Surface* BusyPicture(int w, int h) {
    SDL_Surface* picture =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, PictureRmask, PictureGmask, PictureBmask, 0);
    Uint32 seed = 1999;
    for (int y = 0; y < h; y++) {
        auto* row =
            reinterpret_cast<Uint16*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < w; x++) {
            seed = seed * 1103515245u + 12345u;
            row[x] = static_cast<Uint16>(seed >> 16);
        }
    }
    return picture;
}

// range(0): 640 x 480 when 1; range(1): the factor; range(2): the format.
void Present(benchmark::State& state) {
    const int w = state.range(0) ? 640 : 320, h = w * 3 / 4;
    const int factor = static_cast<int>(state.range(1));
    const BenchFormat& f = Formats[state.range(2)];
    SDL_Surface* picture = BusyPicture(w, h);
    SDL_Surface* display =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w * factor, h * factor, f.Bits, f.R, f.G, f.B, 0);
    PresentFormat format;
    if (!PreparePresentFormat(format, display->format)) {
        state.SkipWithError("format refused");
        return;
    }
    for (auto _ : state) {
        PresentPicture(format, picture, display, {factor, 0, 0});
        benchmark::ClobberMemory();
    }
    const auto bytes = static_cast<int64_t>(display->pitch) * display->h;
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetLabel(std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(factor) +
                   ", " + f.Name);
    SDL_FreeSurface(display);
    SDL_FreeSurface(picture);
}

// The same display bytes written by one memcpy from a buffer of their size.
void MemcpyOfTheSameOutput(benchmark::State& state) {
    const int w = state.range(0) ? 640 : 320, h = w * 3 / 4;
    const int factor = static_cast<int>(state.range(1));
    const auto bytes = static_cast<std::size_t>(w * factor) * static_cast<std::size_t>(h * factor) *
                       static_cast<std::size_t>(state.range(2));
    std::vector<Uint8> from(bytes, 7), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
    state.SetLabel(std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(factor) +
                   ", " + std::to_string(state.range(2)) + " bytes a pixel");
}

void PresentArgs(benchmark::internal::Benchmark* b) {
    for (int format = 0; format < 4; format++) {
        for (int hiRes = 0; hiRes < 2; hiRes++) {
            for (int factor : {1, 2, 4}) {
                b->Args({hiRes, factor, format});
            }
        }
    }
}

void MemcpyArgs(benchmark::internal::Benchmark* b) {
    for (int bytes : {4, 2}) {
        for (int hiRes = 0; hiRes < 2; hiRes++) {
            for (int factor : {1, 2, 4}) {
                b->Args({hiRes, factor, bytes});
            }
        }
    }
}

} // namespace

BENCHMARK(Present)
    ->ArgNames({"hires", "factor", "format"})
    ->Apply(PresentArgs)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(MemcpyOfTheSameOutput)
    ->ArgNames({"hires", "factor", "bytes"})
    ->Apply(MemcpyArgs)
    ->Unit(benchmark::kMicrosecond);
