// Draws the whole sprite sheet and writes it as an 8-bit BMP: make_sheet OUTPUT.
#include "tools/sheet/art_panel.h"
#include "tools/sheet/art_placeholder.h"
#include "tools/sheet/art_walls.h"
#include "tools/sheet/bmp_writer.h"
#include "tools/sheet/canvas.h"
#include "tools/sheet/palette.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::printf("usage: make_sheet OUTPUT.bmp\n");
        return 2;
    }
    BuildPalette();
    ClearSheet();
    DrawPlaceholders();
    DrawWalls();
    DrawTopGate();
    DrawExitDoor();
    DrawPanel();
    if (!WriteSheetBmp(argv[1])) {
        std::printf("cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
