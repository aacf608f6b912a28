// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "platform/display_fit.h"

#include <cstdlib>

// Picks whole enlargement factors, maps coordinates between picture and display, and parses a
// requested scale. Both factor searches start at 1 and grow while the next step fits; a window may
// take nine tenths of the desktop, full screen all of it. An unknown desktop of 0 gives 1.
int WindowFactor(int desktopW, int desktopH, int pictureW, int pictureH) {
    int factor = 1;
    // Guard: in 64 bits, so that a desktop of any size reported cannot overflow the products.
    while (factor < MaxScale &&
           static_cast<long long>(factor + 1) * pictureW * 10 <=
               static_cast<long long>(desktopW) * 9 &&
           static_cast<long long>(factor + 1) * pictureH * 10 <=
               static_cast<long long>(desktopH) * 9) {
        factor++;
    }
    return factor;
}

int FullScreenFactor(int displayW, int displayH, int pictureW, int pictureH) {
    int factor = 1;
    while (factor < MaxScale && (factor + 1) * pictureW <= displayW &&
           (factor + 1) * pictureH <= displayH) {
        factor++;
    }
    return factor;
}

int PictureFromDisplay(int at, int offset, int factor, int pictureSize) {
    if (at < offset) {
        return 0;
    }
    // With offset 40 and factor 3, display positions 43 to 45 all give picture pixel 1.
    int picture = (at - offset) / factor;
    return picture < pictureSize ? picture : pictureSize - 1;
}

int DisplayFromPicture(int at, int offset, int factor) {
    return offset + at * factor;
}

int ParseScale(const char* text) {
    // Needing a first digit of 1-9 rejects signs, spaces and leading zeros that strtol would
    // accept.
    if (!text || *text < '1' || *text > '9') {
        return 0;
    }
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    // Trailing text such as "2x" gives 0, as does a value above MaxScale.
    return *end == '\0' && value <= MaxScale ? static_cast<int>(value) : 0;
}
