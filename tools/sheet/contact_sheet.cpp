// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Renders the sheet for review: both copies enlarged, the direct-blit areas, and play
// and title screens composed from it at both resolutions.
// Usage: contact_sheet SHEET.bmp OUTPUT_DIRECTORY
#include "gfx/sheet_layout.h"
#include "tools/common/png_file.h"
#include "tools/sheet/bmp_file.h"
#include "tools/sheet/preview_scenes.h"

#include <cstdio>
#include <string>

namespace {

// Pixels is packed with no padding between rows, so the size and 3 bytes a pixel describe it
// fully.
bool WritePng(const std::string& path, const RgbImage& image) {
    return WritePngFile(path, image.W, image.H, 3, image.Pixels.data());
}

// The rectangle enlarged by a whole factor; the colour key shows as a dark checkerboard.
RgbImage Enlarge(const IndexedImage& sheet, const SheetRect& area, int factor) {
    const int x = area.X, y = area.Y, w = area.W, h = area.H;
    RgbImage out;
    out.W = w * factor;
    out.H = h * factor;
    out.Pixels.resize(size_t(out.W) * out.H * 3);
    for (int j = 0; j < out.H; ++j) {
        for (int i = 0; i < out.W; ++i) {
            // Integer division repeats each sheet pixel: at factor 4, output columns 0 to 3 read
            // column x and 4 to 7 read x + 1. At does not check its range, so the area must lie
            // inside the sheet.
            int c = sheet.At(x + i / factor, y + j / factor);
            uint8_t* p = &out.Pixels[(size_t(j) * out.W + i) * 3];
            // The key is recognised by its index, not its colour, so another entry with the same
            // colour would be drawn as it is.
            if (c == 255) {
                // The checks are 8 output pixels wide whatever the factor: i = 0 to 7 in the top
                // row gives 56, i = 8 to 15 gives 40.
                uint8_t g = ((i / 8 + j / 8) % 2) ? 40 : 56;
                p[0] = p[1] = p[2] = g;
            } else {
                p[0] = sheet.Palette[c][0];
                p[1] = sheet.Palette[c][1];
                p[2] = sheet.Palette[c][2];
            }
        }
    }
    return out;
}

// Enlarges by repeating pixels, without blending; factor 1 returns a plain copy.
RgbImage Scale(const RgbImage& in, int factor) {
    RgbImage out;
    out.W = in.W * factor;
    out.H = in.H * factor;
    out.Pixels.resize(size_t(out.W) * out.H * 3);
    for (int j = 0; j < out.H; ++j) {
        for (int i = 0; i < out.W; ++i) {
            for (int k = 0; k < 3; ++k) {
                out.Pixels[(size_t(j) * out.W + i) * 3 + k] =
                    in.Pixels[(size_t(j / factor) * in.W + i / factor) * 3 + k];
            }
        }
    }
    return out;
}

} // namespace

// Exits with 2 for a wrong argument count, 1 when the sheet cannot be used or a picture cannot be
// written, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::printf("usage: contact_sheet SHEET.bmp OUTPUT_DIRECTORY\n");
        return 2;
    }
    IndexedImage sheet;
    // A larger sheet passes, but a smaller one is refused, because the layout's rectangles are
    // read from it without range checks.
    if (!ReadIndexedBmp(argv[1], sheet) || sheet.W < SheetWidth || sheet.H < SheetHeight) {
        std::printf("cannot read %s\n", argv[1]);
        return 1;
    }
    std::string dir = argv[2];
    // The explosions and the logo, fine and coarse copies, to the sheet's right edge.
    const SheetRect effects = {ExplosionFine.X, ExplosionFine.Y, SheetWidth - ExplosionFine.X,
                               ExplosionCoarse.Y +
                                   ExplosionCoarse.H * ExplosionFrames / ExplosionColumns -
                                   ExplosionFine.Y};
    bool ok = WritePng(dir + "/sheet_fine.png", Enlarge(sheet, FineCopy, 2));
    // The write stands to the left of && here and below, so each picture is still attempted after
    // an earlier one failed, and one failure keeps ok false to the end.
    ok = WritePng(dir + "/sheet_coarse.png", Enlarge(sheet, CoarseCopy, 4)) && ok;
    ok = WritePng(dir + "/sheet_fonts.png", Enlarge(sheet, GlyphGridArea, 2)) && ok;
    ok = WritePng(dir + "/sheet_backgrounds.png", Enlarge(sheet, BackgroundArea, 1)) && ok;
    ok = WritePng(dir + "/sheet_effects_logo.png", Enlarge(sheet, effects, 2)) && ok;
    // Factor 1 screens are doubled on saving and factor 2 screens are saved as they are. The size
    // in a file name is therefore the resolution the scene was composed for, not that of the saved
    // picture.
    for (int factor = 1; factor <= 2; ++factor) {
        const char* size = factor == 2 ? "640x480" : "320x240";
        PreviewScreen screen;
        screen.Sheet = &sheet;
        screen.Factor = factor;
        // ComposePlay has tints for levels 0 to 3 only; the file names count from 1.
        for (int level = 0; level < 4; ++level) {
            ComposePlay(screen, level);
            ok = WritePng(dir + "/play_level" + std::to_string(level + 1) + "_" + size + ".png",
                          Scale(screen.Image, factor == 1 ? 2 : 1)) &&
                 ok;
        }
        ComposeTitle(screen);
        ok = WritePng(dir + "/title_" + std::string(size) + ".png",
                      Scale(screen.Image, factor == 1 ? 2 : 1)) &&
             ok;
        ComposeScores(screen);
        ok = WritePng(dir + "/scores_" + std::string(size) + ".png",
                      Scale(screen.Image, factor == 1 ? 2 : 1)) &&
             ok;
    }
    if (!ok) {
        std::printf("cannot write into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
