// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "gfx/sheet_copies.h"

#include "gfx/surfaces.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Transparency is tracked per block of BlockSize x BlockSize sheet pixels: a rectangle
// is copied row by row when no block it touches holds a transparent pixel.
constexpr int BlockShift = 3;
constexpr int BlockSize = 1 << BlockShift;

struct SheetCopyRecord {
    // The sheet the copy was taken from, as it stood then. Registered is set from the
    // moment a usable sheet is handed over; Built once the pixels exist for a screen.
    bool Registered = false;
    bool Built = false;
    const SDL_Surface* Sheet = nullptr;
    unsigned FormatVersion = 0;
    const void* SheetPixels = nullptr;
    Uint32 SheetFlags = 0;
    Uint32 ColourKey = 0;
    int Width = 0, Height = 0;

    // The screen format the pixels are in, and the conversion of every palette index
    // into it (the colour key's index converted to KeyPixel).
    Uint32 Rmask = 0, Gmask = 0, Bmask = 0, Amask = 0;
    Uint16 Convert[256] = {};
    Uint16 KeyPixel = 0;
    // SDL_MapRGB gave SDL's blit conversion for every entry when the copy was built, so a
    // new tint can be converted without a blit (which would allocate SDL's colour table).
    bool MapRgbAgrees = false;

    std::vector<Uint16> Pixels;

    // Summed counts of blocks holding a transparent pixel: entry (by, bx) counts the
    // blocks above and left of block (by, bx), (BlocksY + 1) x (BlocksX + 1) entries.
    int BlocksX = 0, BlocksY = 0;
    std::vector<int> KeyedBlockSums;

    // The runs of pixels holding an entry of the tinted ramp, so that a new tint converts
    // only those: the offset of the first pixel (row times width plus column) and the length.
    struct Run {
        Uint32 Offset;
        Uint32 Length;
    };
    std::vector<Run> RampRuns;
};

SheetCopyRecord Copy;

bool UsableSheet(const SDL_Surface* sheet) {
    return sheet && sheet->format->BitsPerPixel == 8 && sheet->format->palette &&
           sheet->format->palette->ncolors == 256 && (sheet->flags & SDL_SRCCOLORKEY) &&
           !(sheet->flags & (SDL_SRCALPHA | SDL_RLEACCEL | SDL_RLEACCELOK));
}

bool UsableScreen() {
    return Screen && Screen->format->BytesPerPixel == 2;
}

bool ScreenFormatMatches() {
    if (!Screen) {
        return false;
    }
    const SDL_PixelFormat* f = Screen->format;
    return f->BytesPerPixel == 2 && f->Rmask == Copy.Rmask && f->Gmask == Copy.Gmask &&
           f->Bmask == Copy.Bmask && f->Amask == Copy.Amask;
}

void RecordSheet(const SDL_Surface* sheet) {
    Copy.Registered = true;
    Copy.Sheet = sheet;
    Copy.FormatVersion = sheet->format_version;
    Copy.SheetPixels = sheet->pixels;
    Copy.SheetFlags = sheet->flags;
    Copy.ColourKey = sheet->format->colorkey;
    Copy.Width = sheet->w;
    Copy.Height = sheet->h;
}

// SDL's own conversion of each palette index into the screen's format: a strip holding
// every index once, blitted without a colour key.
bool ConvertPalette(const SDL_Surface* sheet, Uint16* out) {
    const SDL_PixelFormat* f = Screen->format;
    SDL_Surface* strip = SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 1, 8, 0, 0, 0, 0);
    SDL_Surface* wide =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 1, 16, f->Rmask, f->Gmask, f->Bmask, f->Amask);
    bool done = false;
    if (strip && wide) {
        SDL_SetColors(strip, sheet->format->palette->colors, 0, 256);
        for (int i = 0; i < 256; i++) {
            static_cast<Uint8*>(strip->pixels)[i] = static_cast<Uint8>(i);
        }
        done = SDL_BlitSurface(strip, nullptr, wide, nullptr) == 0;
        if (done) {
            std::memcpy(out, wide->pixels, 256 * sizeof(Uint16));
        }
    }
    SDL_FreeSurface(strip);
    SDL_FreeSurface(wide);
    return done;
}

// The conversion by SDL_MapRGB, which allocates nothing; exact only where MapRgbAgrees.
void MapPalette(const SDL_Surface* sheet, Uint16* out) {
    const SDL_Color* colours = sheet->format->palette->colors;
    for (int i = 0; i < 256; i++) {
        out[i] = static_cast<Uint16>(
            SDL_MapRGB(Screen->format, colours[i].r, colours[i].g, colours[i].b));
    }
}

// The first 16-bit value that no index but the colour key converts to.
Uint16 ChooseKeyPixel(const Uint16* convert, Uint32 colourKey) {
    std::vector<bool> taken(65536, false);
    for (Uint32 i = 0; i < 256; i++) {
        if (i != colourKey) {
            taken[convert[i]] = true;
        }
    }
    Uint32 key = 0;
    while (taken[key]) {
        key++;
    }
    return static_cast<Uint16>(key);
}

// The conversion of every index, the colour key's to the key pixel.
void KeyedConversion(Uint16* convert) {
    std::memcpy(convert, Copy.Convert, sizeof Copy.Convert);
    convert[Copy.ColourKey & 255] = Copy.KeyPixel;
}

// Converts every sheet pixel through the current palette.
void ConvertPixels(const SDL_Surface* sheet) {
    Uint16 convert[256];
    KeyedConversion(convert);
    const Uint8* rows = static_cast<const Uint8*>(sheet->pixels);
    for (int y = 0; y < Copy.Height; y++) {
        const Uint8* from = rows + static_cast<std::size_t>(y) * sheet->pitch;
        Uint16* to = Copy.Pixels.data() + static_cast<std::size_t>(y) * Copy.Width;
        for (int x = 0; x < Copy.Width; x++) {
            to[x] = convert[from[x]];
        }
    }
}

bool InRamp(int index) {
    return index >= TintFirstEntry && index < TintFirstEntry + TintEntries;
}

void FindRampRuns(const SDL_Surface* sheet) {
    Copy.RampRuns.clear();
    const Uint8* rows = static_cast<const Uint8*>(sheet->pixels);
    for (int y = 0; y < Copy.Height; y++) {
        const Uint8* row = rows + static_cast<std::size_t>(y) * sheet->pitch;
        int x = 0;
        while (x < Copy.Width) {
            if (!InRamp(row[x])) {
                x++;
                continue;
            }
            int start = x;
            while (x < Copy.Width && InRamp(row[x])) {
                x++;
            }
            Copy.RampRuns.push_back(
                {static_cast<Uint32>(y * Copy.Width + start), static_cast<Uint32>(x - start)});
        }
    }
}

// Converts the ramp's pixels again: nothing else changes with the tint.
void ConvertRamp(const SDL_Surface* sheet) {
    Uint16 convert[256];
    KeyedConversion(convert);
    const Uint8* rows = static_cast<const Uint8*>(sheet->pixels);
    for (const SheetCopyRecord::Run& run : Copy.RampRuns) {
        std::size_t y = run.Offset / static_cast<Uint32>(Copy.Width);
        std::size_t x = run.Offset % static_cast<Uint32>(Copy.Width);
        const Uint8* from = rows + y * static_cast<std::size_t>(sheet->pitch) + x;
        Uint16* to = Copy.Pixels.data() + run.Offset;
        for (Uint32 i = 0; i < run.Length; i++) {
            to[i] = convert[from[i]];
        }
    }
}

// Whether the conversion differs from the copy's in ramp entries only, none of which now
// takes the key value.
bool OnlyTheRampChanged(const Uint16* convert) {
    for (int i = 0; i < 256; i++) {
        bool same = convert[i] == Copy.Convert[i];
        if (InRamp(i) ? convert[i] == Copy.KeyPixel && static_cast<Uint32>(i) != Copy.ColourKey
                      : !same) {
            return false;
        }
    }
    return true;
}

void CountKeyedBlocks(const SDL_Surface* sheet) {
    Copy.BlocksX = (Copy.Width + BlockSize - 1) / BlockSize;
    Copy.BlocksY = (Copy.Height + BlockSize - 1) / BlockSize;
    std::vector<Uint8> keyed(static_cast<std::size_t>(Copy.BlocksX) * Copy.BlocksY, 0);
    const Uint8* rows = static_cast<const Uint8*>(sheet->pixels);
    const Uint8 key = static_cast<Uint8>(Copy.ColourKey);
    for (int y = 0; y < Copy.Height; y++) {
        const Uint8* row = rows + static_cast<std::size_t>(y) * sheet->pitch;
        Uint8* blocks = keyed.data() + static_cast<std::size_t>(y >> BlockShift) * Copy.BlocksX;
        for (int x = 0; x < Copy.Width; x++) {
            blocks[x >> BlockShift] |= row[x] == key;
        }
    }
    int stride = Copy.BlocksX + 1;
    Copy.KeyedBlockSums.assign(static_cast<std::size_t>(Copy.BlocksY + 1) * stride, 0);
    for (int by = 0; by < Copy.BlocksY; by++) {
        for (int bx = 0; bx < Copy.BlocksX; bx++) {
            Copy.KeyedBlockSums[(by + 1) * stride + bx + 1] =
                keyed[static_cast<std::size_t>(by) * Copy.BlocksX + bx] +
                Copy.KeyedBlockSums[by * stride + bx + 1] +
                Copy.KeyedBlockSums[(by + 1) * stride + bx] - Copy.KeyedBlockSums[by * stride + bx];
        }
    }
}

// Converts the pixels when the conversion of some index changed (or always, for a sheet
// whose pixels are new) and stamps the copy with the sheet as it is now.
void Convert(const SDL_Surface* sheet, bool newPixels) {
    const SDL_PixelFormat* f = Screen->format;
    Uint16 convert[256];
    bool sameFormat = Copy.Built && ScreenFormatMatches();
    if (sameFormat && !newPixels && Copy.MapRgbAgrees) {
        MapPalette(sheet, convert);
    } else if (!ConvertPalette(sheet, convert)) {
        DropSheetCopies();
        return;
    } else {
        Uint16 mapped[256];
        MapPalette(sheet, mapped);
        Copy.MapRgbAgrees = std::memcmp(mapped, convert, sizeof mapped) == 0;
    }
    bool sameColours = sameFormat && std::memcmp(convert, Copy.Convert, sizeof convert) == 0;
    RecordSheet(sheet);
    if (sameColours && !newPixels) {
        return;
    }
    if (sameFormat && !newPixels && OnlyTheRampChanged(convert)) {
        std::memcpy(Copy.Convert, convert, sizeof convert);
        ConvertRamp(sheet);
        return;
    }
    Copy.Built = false;
    Copy.Rmask = f->Rmask;
    Copy.Gmask = f->Gmask;
    Copy.Bmask = f->Bmask;
    Copy.Amask = f->Amask;
    std::memcpy(Copy.Convert, convert, sizeof convert);
    Copy.KeyPixel = ChooseKeyPixel(convert, Copy.ColourKey);
    std::size_t size = static_cast<std::size_t>(Copy.Width) * Copy.Height;
    Copy.Pixels.resize(size);
    ConvertPixels(sheet);
    if (newPixels) {
        CountKeyedBlocks(sheet);
        FindRampRuns(sheet);
    }
    Copy.Built = true;
}

// Whether any pixel of the sheet rectangle (x, y, w, h), inside the sheet, is transparent.
bool HoldsTransparentPixel(int x, int y, int w, int h) {
    int bx0 = x >> BlockShift, bx1 = ((x + w - 1) >> BlockShift) + 1;
    int by0 = y >> BlockShift, by1 = ((y + h - 1) >> BlockShift) + 1;
    int stride = Copy.BlocksX + 1;
    const int* s = Copy.KeyedBlockSums.data();
    int count = s[by1 * stride + bx1] - s[by0 * stride + bx1] - s[by1 * stride + bx0] +
                s[by0 * stride + bx0];
    return count != 0;
}

template <int Width> void CopyFixedRows(const Uint16* from, Uint8* to, int pitch, int h) {
    for (int y = 0; y < h; y++) {
        std::memcpy(to, from, Width * sizeof(Uint16));
        from += Copy.Width;
        to += pitch;
    }
}

// Rows of the widths most drawn (a brick and its shadow at either resolution) are copied
// by inline moves rather than a call per row.
void CopyRows(const Uint16* from, Uint8* to, int pitch, int w, int h) {
    switch (w) {
    case 16:
        CopyFixedRows<16>(from, to, pitch, h);
        return;
    case 32:
        CopyFixedRows<32>(from, to, pitch, h);
        return;
    default:
        break;
    }
    for (int y = 0; y < h; y++) {
        std::memcpy(to, from, static_cast<std::size_t>(w) * sizeof(Uint16));
        from += Copy.Width;
        to += pitch;
    }
}

void CopyKeyedRows(const Uint16* from, Uint8* to, int pitch, int w, int h) {
    const Uint16 key = Copy.KeyPixel;
    for (int y = 0; y < h; y++) {
        Uint16* row = reinterpret_cast<Uint16*>(to);
        for (int x = 0; x < w; x++) {
            row[x] = from[x] == key ? row[x] : from[x];
        }
        from += Copy.Width;
        to += pitch;
    }
}

} // namespace

void BuildSheetCopies(SDL_Surface* sheet) {
    if (!UsableSheet(sheet)) {
        DropSheetCopies();
        return;
    }
    RecordSheet(sheet);
    Copy.Built = false;
    if (UsableScreen()) {
        Convert(sheet, true);
    }
}

void DropSheetCopies() {
    Copy.Registered = false;
    Copy.Built = false;
    Copy.Sheet = nullptr;
}

bool SheetCopiesMatch(const SDL_Surface* sheet) {
    return Copy.Registered && sheet && sheet == Copy.Sheet &&
           sheet->format_version == Copy.FormatVersion && sheet->pixels == Copy.SheetPixels &&
           sheet->flags == Copy.SheetFlags && sheet->format->colorkey == Copy.ColourKey;
}

void RetintSheetCopies(SDL_Surface* sheet) {
    if (!UsableSheet(sheet)) {
        DropSheetCopies();
        return;
    }
    if (!Copy.Built || !UsableScreen() || !ScreenFormatMatches()) {
        BuildSheetCopies(sheet);
        return;
    }
    Convert(sheet, false);
}

void RefreshSheetCopiesForScreen() {
    if (!SheetCopiesMatch(SpriteSheet)) {
        DropSheetCopies();
        return;
    }
    if (!Copy.Built || !UsableScreen() || !ScreenFormatMatches()) {
        BuildSheetCopies(SpriteSheet);
    }
}

bool BlitSheetCopy(SDL_Surface* src, const SDL_Rect& from, const SDL_Rect& to) {
    if (!Copy.Built || !SheetCopiesMatch(src) || !ScreenFormatMatches() || Screen->locked) {
        return false;
    }
    // Clipped as SDL_UpperBlit clips: to the sheet first, then to the screen's clip
    // rectangle, with the destination position kept in its 16-bit field.
    SDL_Rect at = to;
    int sx = from.x, w = from.w;
    if (sx < 0) {
        w += sx;
        at.x = static_cast<Sint16>(at.x - sx);
        sx = 0;
    }
    w = std::min(w, Copy.Width - sx);
    int sy = from.y, h = from.h;
    if (sy < 0) {
        h += sy;
        at.y = static_cast<Sint16>(at.y - sy);
        sy = 0;
    }
    h = std::min(h, Copy.Height - sy);
    const SDL_Rect& clip = Screen->clip_rect;
    int dx = clip.x - at.x;
    if (dx > 0) {
        w -= dx;
        at.x = static_cast<Sint16>(at.x + dx);
        sx += dx;
    }
    dx = at.x + w - clip.x - clip.w;
    if (dx > 0) {
        w -= dx;
    }
    int dy = clip.y - at.y;
    if (dy > 0) {
        h -= dy;
        at.y = static_cast<Sint16>(at.y + dy);
        sy += dy;
    }
    dy = at.y + h - clip.y - clip.h;
    if (dy > 0) {
        h -= dy;
    }
    if (w <= 0 || h <= 0) {
        return true;
    }
    bool locked = SDL_MUSTLOCK(Screen);
    if (locked && SDL_LockSurface(Screen) < 0) {
        return true;
    }
    const Uint16* pixels = Copy.Pixels.data() + static_cast<std::size_t>(sy) * Copy.Width + sx;
    Uint8* target = static_cast<Uint8*>(Screen->pixels) +
                    static_cast<std::size_t>(static_cast<Uint16>(at.y)) * Screen->pitch +
                    static_cast<std::size_t>(static_cast<Uint16>(at.x)) * 2;
    if (HoldsTransparentPixel(sx, sy, w, h)) {
        CopyKeyedRows(pixels, target, Screen->pitch, w, h);
    } else {
        CopyRows(pixels, target, Screen->pitch, w, h);
    }
    if (locked) {
        SDL_UnlockSurface(Screen);
    }
    return true;
}

std::size_t SheetCopyBytes() {
    return Copy.Pixels.capacity() * sizeof(Uint16) + Copy.KeyedBlockSums.capacity() * sizeof(int) +
           Copy.RampRuns.capacity() * sizeof(SheetCopyRecord::Run);
}
