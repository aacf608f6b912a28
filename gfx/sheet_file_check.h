// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// What the sheet file's own header says, checked before SDL expands or trusts it.
#pragma once

#include <cstddef>

enum class SheetHeader { Fine, NotEightBit, ImpossibleHeight, TooSmall };

// Checks a BMP header of `size` bytes: it must describe an 8-bit image of at least
// minWidth x minHeight (a negative height, a top-down image, counts by its size). A header
// too short or not a BMP header at all is Fine here: the loader then says why. Sets
// *width and *height to the image's size as the header gives it.
SheetHeader CheckSheetHeader(const unsigned char* header, size_t size, int minWidth, int minHeight,
                             int* width, int* height);
