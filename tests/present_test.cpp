// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The present: every 565 colour converted exactly as SDL's own blit converts it, for the
// display formats met in practice, and the picture enlarged into whole blocks at its place.
#include "platform/present.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Checks the two steps that put the 16-bit picture on a display surface. PreparePresentFormat
// studies the display's pixel format once and picks a conversion path; PresentPicture then
// converts with that path, enlarging by a factor at an offset. The results are held against SDL's
// own blit, against an unenlarged present, or against a table filled in by hand. Each test creates
// its surfaces and frees them itself.
struct DisplayFormat {
    const char* Name;
    int Bits;
    Uint32 R, G, B, A;
};

// The tests below pick entries by index, so a new format belongs at the end: 0 and 1 are 32-bit, 4
// is 24-bit, 6 and 7 are 16-bit.
const DisplayFormat Formats[] = {
    {"xRGB8888", 32, 0xFF0000, 0xFF00, 0xFF, 0},
    {"xBGR8888", 32, 0xFF, 0xFF00, 0xFF0000, 0},
    {"ARGB8888", 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000},
    {"RGBx8888", 32, 0xFF000000, 0xFF0000, 0xFF00, 0},
    {"RGB888", 24, 0xFF0000, 0xFF00, 0xFF, 0},
    {"BGR888", 24, 0xFF, 0xFF00, 0xFF0000, 0},
    {"RGB565", 16, 0xF800, 0x07E0, 0x1F, 0},
    {"BGR565", 16, 0x1F, 0x07E0, 0xF800, 0},
    {"RGB555", 15, 0x7C00, 0x03E0, 0x1F, 0},
};

// Debian's SDL 1.2 (1.2.15) rather than sdl12-compat (1.2.50 and later), whose conversions
// are SDL 2's.
bool ClassicSdl() {
    // Asks the library loaded at run time and not the headers, since the same program may run on
    // either one.
    return SDL_Linked_Version()->patch < 50;
}

// The caller owns the surface and must free it.
SDL_Surface* MakeSurface(const DisplayFormat& f, int w, int h) {
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f.Bits, f.R, f.G, f.B, f.A);
}

SDL_Surface* MakePicture(int w, int h) {
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, PictureRmask, PictureGmask, PictureBmask,
                                0);
}

const Uint8* At(const SDL_Surface* s, int x, int y) {
    // Rows are stepped by the pitch in bytes, which may be larger than the width times the pixel
    // size.
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
}

TEST(Present, EveryColourAsSdlConvertsIt) {
    SDL_Surface* picture = MakePicture(256, 256);
    auto* pixels = static_cast<Uint16*>(picture->pixels);
    for (int i = 0; i < 65536; i++) {
        // The high byte chooses the row and the low byte the column, so each 16-bit value appears
        // once: 0x1234 lands in row 18, column 52. The pitch counts bytes, hence the halving for
        // 16-bit pixels.
        pixels[(i >> 8) * picture->pitch / 2 + (i & 0xFF)] = static_cast<Uint16>(i);
    }
    for (const DisplayFormat& f : Formats) {
        SCOPED_TRACE(f.Name);
        SDL_Surface* ours = MakeSurface(f, 256, 256);
        SDL_Surface* sdls = MakeSurface(f, 256, 256);
        ASSERT_TRUE(ours && sdls);
        PresentFormat format;
        ASSERT_TRUE(PreparePresentFormat(format, ours->format));
        // A display laid out like the picture needs no conversion. BGR565 has 16 bits too, but its
        // red mask differs, so it must not be copied as it is.
        if (f.Bits == 16 && f.R == PictureRmask) {
            EXPECT_EQ(format.Path, PresentPath::CopyRows);
        } else if (ClassicSdl()) {
            // SDL 1.2 shifts each channel into place: xRGB8888 by shifts, the rest by tables.
            EXPECT_EQ(format.Path, f.R == 0xFF0000 && f.Bits == 32 && f.A == 0
                                       ? PresentPath::Shifts8888
                                       : PresentPath::Tables);
        }
        PresentPicture(format, picture, ours, {1, 0, 0});
        ASSERT_EQ(SDL_BlitSurface(picture, nullptr, sdls, nullptr), 0);
        int differing = 0;
        // Compares the pixels of a row only, leaving out any padding up to the pitch.
        const int rowBytes = 256 * ours->format->BytesPerPixel;
        for (int y = 0; y < 256; y++) {
            differing += std::memcmp(At(ours, 0, y), At(sdls, 0, y), rowBytes) != 0;
        }
        EXPECT_EQ(differing, 0) << "rows differing from SDL's conversion";
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
    SDL_FreeSurface(picture);
}

// Each picture pixel becomes a factor x factor block of its 1x conversion, at the
// placement; the display outside it is left as it was.
TEST(Present, EnlargesIntoWholeBlocksAtItsPlace) {
    // Width and height differ, so swapped axes cannot pass unnoticed.
    const int w = 7, h = 5;
    SDL_Surface* picture = MakePicture(w, h);
    Uint32 seed = 12345;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            // A fixed seed gives scattered colours that are the same on every run; the upper half
            // of each step becomes the pixel.
            seed = seed * 1103515245u + 12345u;
            static_cast<Uint16*>(picture->pixels)[y * picture->pitch / 2 + x] =
                static_cast<Uint16>(seed >> 16);
        }
    }
    for (const DisplayFormat& f : {Formats[0], Formats[1], Formats[4], Formats[6]}) {
        SCOPED_TRACE(f.Name);
        SDL_Surface* one = MakeSurface(f, w, h);
        PresentFormat format;
        ASSERT_TRUE(PreparePresentFormat(format, one->format));
        PresentPicture(format, picture, one, {1, 0, 0});
        const int bytes = one->format->BytesPerPixel;
        for (int factor : {2, 3, 4, 5}) {
            SCOPED_TRACE(std::string(f.Name) + " at " + std::to_string(factor));
            const int ox = 3, oy = 2;
            // Leaves a margin on all sides, with one more row at the bottom. At factor 2 the
            // display is 20 by 15 for a picture of 14 by 10.
            SDL_Surface* big = MakeSurface(f, w * factor + 2 * ox, h * factor + 2 * oy + 1);
            // A known fill over the whole surface makes a stray write outside the picture visible.
            std::memset(big->pixels, 0xA5, static_cast<size_t>(big->pitch) * big->h);
            PresentPicture(format, picture, big, {factor, ox, oy});
            for (int y = 0; y < big->h; y++) {
                for (int x = 0; x < big->w; x++) {
                    // Division rounds towards zero, so x = 2 at factor 2 gives (2 - 3) / 2 = 0, a
                    // valid picture column. That is why the test for inside also compares x and y
                    // with the offsets.
                    const int px = (x - ox) / factor, py = (y - oy) / factor;
                    const bool inside = x >= ox && y >= oy && px < w && py < h;
                    const Uint8 border[4] = {0xA5, 0xA5, 0xA5, 0xA5};
                    const Uint8* expected = inside ? At(one, px, py) : border;
                    ASSERT_EQ(std::memcmp(At(big, x, y), expected, bytes), 0)
                        << "display pixel " << x << ", " << y;
                }
            }
            SDL_FreeSurface(big);
        }
        SDL_FreeSurface(one);
    }
    SDL_FreeSurface(picture);
}

// A conversion that does not split into the two bytes' tables goes through the table of
// every colour, at every size of pixel.
TEST(Present, AConversionThatDoesNotSplitByByte) {
    SDL_Surface* picture = MakePicture(3, 2);
    auto* pixels = static_cast<Uint16*>(picture->pixels);
    // The first two colours share their high byte and differ only in the low one.
    pixels[0] = 0x0200;
    pixels[1] = 0x02A0;
    pixels[2] = 0xFFFF;
    for (const DisplayFormat& f : {Formats[0], Formats[4], Formats[7]}) {
        SCOPED_TRACE(f.Name);
        SDL_Surface* display = MakeSurface(f, 6, 4);
        PresentFormat format;
        ASSERT_TRUE(PreparePresentFormat(format, display->format));
        // Set after the preparation, which chooses a path of its own; the other prepared fields
        // stay in use.
        format.Path = PresentPath::EveryColour;
        // One entry for each 16-bit value, because the picture's pixel is itself the index.
        format.Every.assign(65536, 0);
        format.Every[0x0200] = 0x123456;
        format.Every[0x02A0] = 0x654321;
        format.Every[0xFFFF] = 0x0F0F0F;
        PresentPicture(format, picture, display, {2, 0, 0});
        // A 16-bit pixel keeps just the low half of an entry, so 0x123456 is expected as 0x3456.
        const Uint32 mask = f.Bits == 16 ? 0xFFFF : 0xFFFFFF;
        const Uint32 expected[3] = {0x123456 & mask, 0x654321 & mask, 0x0F0F0F & mask};
        // Row 1 is the second row of the doubled first picture row, so the repeated row is checked
        // as well. Columns 0 and 1 show the first colour, 2 and 3 the second.
        for (int x = 0; x < 6; x++) {
            Uint32 got = 0;
            std::memcpy(&got, At(display, x, 1),
                        static_cast<size_t>(display->format->BytesPerPixel));
            EXPECT_EQ(got, expected[x / 2]) << "pixel " << x;
        }
        SDL_FreeSurface(display);
    }
    SDL_FreeSurface(picture);
}

TEST(Present, RefusesAPalettizedDisplay) {
    // Eight bits with no masks give a surface with a palette, whose pixels are indices and hold no
    // channels to convert to.
    SDL_Surface* display = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 8, 0, 0, 0, 0);
    PresentFormat format;
    EXPECT_FALSE(PreparePresentFormat(format, display->format));
    SDL_FreeSurface(display);
}

} // namespace
