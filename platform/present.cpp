// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "platform/present.h"

#include <cstddef>
#include <cstring>

namespace {

// SDL 1.2's conversion of a 565 pixel to xRGB8888: each channel shifted to the top of its
// byte, the low bits left zero.
Uint32 ShiftTo8888(Uint32 p) {
    // White, 0xFFFF, becomes 0xF8FCF8: red and blue keep 5 bits and green 6, so full brightness
    // stops short of 0xFF.
    return ((p & 0xF800u) << 8) | ((p & 0x07E0u) << 5) | ((p & 0x001Fu) << 3);
}

// Goes byte by byte because a 4-byte load would take in the next pixel's first byte, and at the
// end of a buffer would run past it.
Uint32 Read3(const Uint8* p) {
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    return static_cast<Uint32>(p[0]) | static_cast<Uint32>(p[1]) << 8 |
           static_cast<Uint32>(p[2]) << 16;
#else
    return static_cast<Uint32>(p[0]) << 16 | static_cast<Uint32>(p[1]) << 8 |
           static_cast<Uint32>(p[2]);
#endif
}

// The inverse of Read3 on either byte order, so a value read from SDL's converted surface is
// stored as the same three bytes. The top byte of v is dropped.
void Write3(Uint8* p, Uint32 v) {
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    p[0] = static_cast<Uint8>(v);
    p[1] = static_cast<Uint8>(v >> 8);
    p[2] = static_cast<Uint8>(v >> 16);
#else
    p[0] = static_cast<Uint8>(v >> 16);
    p[1] = static_cast<Uint8>(v >> 8);
    p[2] = static_cast<Uint8>(v);
#endif
}

// Anything but 2 or 3 is read as 4 bytes, which holds because PreparePresentFormat turns away
// other sizes before it reads a pixel.
Uint32 ReadPixel(const Uint8* p, int bytes) {
    switch (bytes) {
    case 2:
        return *reinterpret_cast<const Uint16*>(p);
    case 3:
        return Read3(p);
    default:
        return *reinterpret_cast<const Uint32*>(p);
    }
}

// The pitch counts bytes and may exceed the width times 2, so the offset is added to a byte
// pointer before the cast to 16-bit pixels.
const Uint16* PictureRow(const SDL_Surface* picture, int y) {
    return reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(picture->pixels) +
                                           static_cast<std::ptrdiff_t>(y) * picture->pitch);
}

// Every picture row into its factor display rows, for displays of 2 or 4 bytes a pixel.
// The factors met in practice get their own loops, so the compiler unrolls the blocks. The
// sizes are read into locals first: a store of a display pixel could otherwise alias them.
template <typename Pixel, int Factor, typename Convert>
void EnlargeFixed(const SDL_Surface* picture, Uint8* out, int pitch, int factor, Convert convert) {
    // A Factor of 0 stands for a factor known only at run time; otherwise f is a compile-time
    // constant and the argument is ignored.
    const int f = Factor != 0 ? Factor : factor;
    const int w = picture->w;
    const int h = picture->h;
    // Covers the enlarged picture's width and not the display's pitch, so the row copies below
    // leave the display on either side of the picture untouched.
    const std::size_t rowBytes =
        static_cast<std::size_t>(w) * static_cast<std::size_t>(f) * sizeof(Pixel);
    for (int y = 0; y < h; y++) {
        const Uint16* __restrict in = PictureRow(picture, y);
        // At factor 3, picture row 2 starts at display row 6.
        Uint8* first = out + static_cast<std::ptrdiff_t>(y) * f * pitch;
        Pixel* __restrict o = reinterpret_cast<Pixel*>(first);
        for (int x = 0; x < w; x++) {
            const Pixel value = convert(in[x]);
            for (int k = 0; k < f; k++) {
                // At factor 3, the pixel at x = 2 fills display columns 6, 7 and 8 of the first
                // row.
                o[x * f + k] = value;
            }
        }
        // Starts at 1 because row 0 is the source of the copies; at factor 1 nothing is copied.
        for (int r = 1; r < f; r++) {
            std::memcpy(first + static_cast<std::ptrdiff_t>(r) * pitch, first, rowBytes);
        }
    }
}

// Turns the run-time factor into a template argument. A factor outside 1 to 4 gives the same kind
// of picture through the general loop, only without a constant block size.
template <typename Pixel, typename Convert>
void Enlarge(const SDL_Surface* picture, Uint8* out, int pitch, int factor, Convert convert) {
    switch (factor) {
    case 1:
        EnlargeFixed<Pixel, 1>(picture, out, pitch, factor, convert);
        break;
    case 2:
        EnlargeFixed<Pixel, 2>(picture, out, pitch, factor, convert);
        break;
    case 3:
        EnlargeFixed<Pixel, 3>(picture, out, pitch, factor, convert);
        break;
    case 4:
        EnlargeFixed<Pixel, 4>(picture, out, pitch, factor, convert);
        break;
    default:
        EnlargeFixed<Pixel, 0>(picture, out, pitch, factor, convert);
        break;
    }
}

// The same for displays of 3 bytes a pixel.
template <typename Convert>
void Enlarge3(const SDL_Surface* picture, Uint8* out, int pitch, int factor, Convert convert) {
    const int w = picture->w;
    const int h = picture->h;
    const std::size_t rowBytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(factor) * 3;
    for (int y = 0; y < h; y++) {
        const Uint16* __restrict in = PictureRow(picture, y);
        Uint8* first = out + static_cast<std::ptrdiff_t>(y) * factor * pitch;
        Uint8* __restrict o = first;
        for (int x = 0; x < w; x++) {
            const Uint32 value = convert(in[x]);
            // The output pointer moves on 3 bytes per display pixel and is never reset within a
            // row, so blocks follow each other without an index.
            for (int k = 0; k < factor; k++, o += 3) {
                Write3(o, value);
            }
        }
        for (int r = 1; r < factor; r++) {
            std::memcpy(first + static_cast<std::ptrdiff_t>(r) * pitch, first, rowBytes);
        }
    }
}

} // namespace

// Works from the general case to the special ones: SDL converts every colour, the two tables are
// filled and tested against that result, and only then is a cheaper path chosen if it gives the
// same pixels. When it returns false, format has not been touched, since it is first written after
// the blit has succeeded.
bool PreparePresentFormat(PresentFormat& format, const SDL_PixelFormat* display) {
    const int bytes = display->BytesPerPixel;
    if (bytes < 2 || bytes > 4 || display->palette) {
        return false;
    }
    // SDL converts every colour: colour c at row c >> 8, column c & 0xFF.
    SDL_Surface* from = SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 256, 16, PictureRmask,
                                             PictureGmask, PictureBmask, 0);
    // Takes the display's own depth and masks, so that the blit below performs the very conversion
    // the present has to reproduce.
    SDL_Surface* to =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 256, display->BitsPerPixel, display->Rmask,
                             display->Gmask, display->Bmask, display->Amask);
    bool made = from && to;
    if (made) {
        for (int c = 0; c < 65536; c++) {
            auto* row = reinterpret_cast<Uint16*>(static_cast<Uint8*>(from->pixels) +
                                                  (c >> 8) * from->pitch);
            // Colour 0x1234 goes to row 0x12, column 0x34, the place where the colour lambda looks
            // it up after the blit.
            row[c & 0xFF] = static_cast<Uint16>(c);
        }
        made = SDL_BlitSurface(from, nullptr, to, nullptr) == 0;
    }
    if (made) {
        const auto* converted = static_cast<const Uint8*>(to->pixels);
        auto colour = [&](int c) {
            return ReadPixel(converted + (c >> 8) * to->pitch + (c & 0xFF) * bytes, bytes);
        };
        // High[i] is taken with the low byte zero and Low[i] with the high byte zero, so each
        // holds only its own byte's share of the result.
        for (int i = 0; i < 256; i++) {
            format.High[i] = colour(i << 8);
            format.Low[i] = colour(i);
        }
        format.Path = PresentPath::Tables;
        // A format prepared before for another display may still hold its full colour table.
        format.Every.clear();
        // Green has three bits in each byte of the pixel, so a conversion that scales and rounds
        // the whole channel need not equal the OR of two halves. Every colour is therefore tested,
        // and the first mismatch ends the loop and rules the tables out.
        for (int c = 0; c < 65536 && format.Path == PresentPath::Tables; c++) {
            if (colour(c) != (format.High[c >> 8] | format.Low[c & 0xFF])) {
                format.Path = PresentPath::EveryColour;
            }
        }
        if (format.Path == PresentPath::EveryColour) {
            format.Every.resize(65536);
            for (int c = 0; c < 65536; c++) {
                format.Every[static_cast<std::size_t>(c)] = colour(c);
            }
        }
    }
    // Both surfaces are freed whether or not the work succeeded; SDL_FreeSurface accepts null, so
    // one failed creation needs no separate branch.
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    if (!made) {
        return false;
    }
    format.BytesPerPixel = bytes;
    // The tables do not describe this conversion, so the shortcuts tested below must not replace
    // the path.
    if (format.Path == PresentPath::EveryColour) {
        return true;
    }
    if (bytes == 2 && display->Rmask == PictureRmask && display->Gmask == PictureGmask &&
        display->Bmask == PictureBmask && display->Amask == 0) {
        format.Path = PresentPath::CopyRows;
    } else if (bytes == 4) {
        bool shifts = true;
        // These 512 entries are enough to prove all 65,536 colours: the tables have already been
        // shown to split by byte, and ShiftTo8888 splits too, being only masks, shifts and ORs.
        for (Uint32 i = 0; i < 256 && shifts; i++) {
            shifts = format.High[i] == ShiftTo8888(i << 8) && format.Low[i] == ShiftTo8888(i);
        }
        if (shifts) {
            format.Path = PresentPath::Shifts8888;
        }
    }
    return true;
}

// Needs a format that PreparePresentFormat filled for this same display. The path and pixel size
// are chosen once per picture, and each case hands its own conversion to the enlarging loops, so
// no such choice is made per pixel.
void PresentPicture(const PresentFormat& format, const SDL_Surface* picture, SDL_Surface* display,
                    const PresentPlacement& placement) {
    const int pitch = display->pitch;
    // Y steps by the pitch in bytes and X by whole display pixels: at 4 bytes a pixel, an X of 10
    // moves 40 bytes.
    Uint8* out = static_cast<Uint8*>(display->pixels) +
                 static_cast<std::ptrdiff_t>(placement.Y) * pitch +
                 static_cast<std::ptrdiff_t>(placement.X) * format.BytesPerPixel;
    const int factor = placement.Factor;
    const Uint32* high = format.High;
    const Uint32* low = format.Low;
    switch (format.Path) {
    case PresentPath::CopyRows:
        // Without enlargement no pixel needs to be looked at. The copy still goes row by row,
        // because the two surfaces can have different pitches.
        if (factor == 1) {
            const std::size_t rowBytes = static_cast<std::size_t>(picture->w) * 2;
            const int h = picture->h;
            for (int y = 0; y < h; y++) {
                std::memcpy(out + static_cast<std::ptrdiff_t>(y) * pitch, PictureRow(picture, y),
                            rowBytes);
            }
        } else {
            Enlarge<Uint16>(picture, out, pitch, factor, [](Uint16 p) { return p; });
        }
        break;
    case PresentPath::Shifts8888:
        Enlarge<Uint32>(picture, out, pitch, factor, [](Uint16 p) { return ShiftTo8888(p); });
        break;
    case PresentPath::Tables:
        if (format.BytesPerPixel == 2) {
            // Pixel 0x1234 becomes high[0x12] | low[0x34].
            Enlarge<Uint16>(picture, out, pitch, factor, [high, low](Uint16 p) {
                return static_cast<Uint16>(high[p >> 8] | low[p & 0xFF]);
            });
        } else if (format.BytesPerPixel == 4) {
            Enlarge<Uint32>(picture, out, pitch, factor,
                            [high, low](Uint16 p) { return high[p >> 8] | low[p & 0xFF]; });
        } else {
            Enlarge3(picture, out, pitch, factor,
                     [high, low](Uint16 p) { return high[p >> 8] | low[p & 0xFF]; });
        }
        break;
    case PresentPath::EveryColour: {
        // Indexed by the pixel itself: a 16-bit value cannot pass the last of the 65,536 entries,
        // so the lookups need no range check.
        const Uint32* every = format.Every.data();
        if (format.BytesPerPixel == 2) {
            Enlarge<Uint16>(picture, out, pitch, factor,
                            [every](Uint16 p) { return static_cast<Uint16>(every[p]); });
        } else if (format.BytesPerPixel == 4) {
            Enlarge<Uint32>(picture, out, pitch, factor, [every](Uint16 p) { return every[p]; });
        } else {
            Enlarge3(picture, out, pitch, factor, [every](Uint16 p) { return every[p]; });
        }
        break;
    }
    }
}
