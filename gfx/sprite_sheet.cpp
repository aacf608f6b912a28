#include "gfx/sprite_sheet.h"

#include "gfx/sheet_copies.h"

SDL_Surface* SpriteSheet = nullptr;

SDL_Surface* LoadSpriteSheet(const char* path) {
    SDL_Surface* sheet = SDL_LoadBMP_RW(SDL_RWFromFile(path, "rb"), 1);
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
    BuildSheetCopies(sheet);
    return sheet;
}
