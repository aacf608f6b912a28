// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "gfx/tint.h"

#include "gfx/sheet_copies.h"
#include "gfx/surfaces.h"

static Uint8 TintComponent(int value, int step) {
    float scaled = static_cast<float>(value) * static_cast<float>(step + 5) / 20.0f;
    return static_cast<Uint8>(static_cast<int>(scaled));
}

void TintSheet(int r, int g, int b) {
    // The screen-format copy follows the tint only if it showed the sheet until now.
    bool copyCurrent = SheetCopiesMatch(SpriteSheet);
    for (int i = 0; i < TintEntries; i++) {
        SDL_Color colour = {TintComponent(r, i), TintComponent(g, i), TintComponent(b, i), 0};
        SDL_SetColors(SpriteSheet, &colour, TintFirstEntry + i, 1);
    }
    if (copyCurrent) {
        RetintSheetCopies(SpriteSheet);
    }
}
