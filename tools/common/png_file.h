// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Writes PNG files for the content tools through libpng: 8-bit RGB or RGBA, with no
// time stamp or other varying chunk, so the same pixels always give the same file.
#pragma once

#include <cstdint>
#include <string>

// pixels holds width * height pixels of `channels` bytes each (3: R, G, B; 4: R, G, B, A),
// row by row from the top. Returns false for other channel counts, an empty image or a
// file that cannot be written (and then removes the partial file).
bool WritePngFile(const std::string& path, int width, int height, int channels,
                  const uint8_t* pixels);
