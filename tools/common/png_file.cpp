// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/common/png_file.h"

#include <png.h>

bool WritePngFile(const std::string& path, int width, int height, int channels,
                  const uint8_t* pixels) {
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) || !pixels) {
        return false;
    }
    // libpng's simplified interface reports errors through its return value (no setjmp
    // here) and writes no tIME chunk.
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const png_int_32 stride = static_cast<png_int_32>(width * channels);
    const int ok = png_image_write_to_file(&image, path.c_str(), 0, pixels, stride, nullptr);
    png_image_free(&image);
    return ok != 0;
}
