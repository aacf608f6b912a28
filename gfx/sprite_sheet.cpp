// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "gfx/sprite_sheet.h"

#include "gfx/sheet_copies.h"
#include "gfx/sheet_file_check.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Enough of a BMP file for its header's size and depth.
constexpr size_t SheetHeaderBytes = 30;

// Opens the sheet without blocking (a named pipe or a device of that name must not stop
// start-up) and checks its own header, before SDL expands a 1- or 4-bit image to 8 bits.
// Returns a stream at the file's start, or null with SDL's error text set.
static SDL_RWops* OpenCheckedSheet(const char* path) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        SDL_SetError("Couldn't open %s: %s", path, std::strerror(errno));
        return nullptr;
    }
    struct stat info;
    // Guard: a named pipe or a device would block start-up for ever.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        SDL_SetError("%s is not a regular file", path);
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    unsigned char header[SheetHeaderBytes];
    ssize_t got = pread(fd, header, sizeof header, 0);
    int w = 0, h = 0;
    SheetHeader verdict = CheckSheetHeader(header, got > 0 ? static_cast<size_t>(got) : 0,
                                           SheetMinWidth, SheetMinHeight, &w, &h);
    // Guard: SDL expands a 1- or 4-bit image to 8 bits, and the art comes out garbled.
    if (verdict != SheetHeader::Fine) {
        close(fd);
        if (verdict == SheetHeader::NotEightBit) {
            SDL_SetError("%s is not an 8-bit palettized image", path);
        } else if (verdict == SheetHeader::ImpossibleHeight) {
            SDL_SetError("%s has an impossible height in its header", path);
        } else {
            SDL_SetError("%s is %d x %d, smaller than %d x %d", path, w, h, SheetMinWidth,
                         SheetMinHeight);
        }
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "rb");
    if (!file) {
        close(fd);
        SDL_SetError("Couldn't open %s", path);
        return nullptr;
    }
    return SDL_RWFromFP(file, 1);
}

SDL_Surface* ReadSheetFile(const char* path) {
    SDL_RWops* stream = OpenCheckedSheet(path);
    if (!stream) {
        return nullptr;
    }
    SDL_Surface* sheet = SDL_LoadBMP_RW(stream, 1);
    if (!sheet) {
        return nullptr;
    }
    if (sheet->format->BitsPerPixel != 8 || !sheet->format->palette) {
        SDL_FreeSurface(sheet);
        SDL_SetError("%s is not an 8-bit palettized image", path);
        return nullptr;
    }
    if (sheet->w < SheetMinWidth || sheet->h < SheetMinHeight) {
        int w = sheet->w, h = sheet->h;
        SDL_FreeSurface(sheet);
        SDL_SetError("%s is %d x %d, smaller than %d x %d", path, w, h, SheetMinWidth,
                     SheetMinHeight);
        return nullptr;
    }
    SDL_SetColorKey(sheet, SDL_SRCCOLORKEY, SheetColourKey);
    return sheet;
}

SDL_Surface* LoadSpriteSheet(const char* path) {
    SDL_Surface* sheet = ReadSheetFile(path);
    if (sheet) {
        BuildSheetCopies(sheet);
    }
    return sheet;
}
