// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The replay tool's pictures in the web build: there is no libpng for wasm here, so the
// tool refuses to write them (its figures are what the web build is compared by).
#include "tools/common/png_file.h"

#include <cstdio>

bool WritePngFile(const std::string& path, int, int, int, const uint8_t*) {
    std::fprintf(stderr, "%s: this build writes no PNG files\n", path.c_str());
    return false;
}
