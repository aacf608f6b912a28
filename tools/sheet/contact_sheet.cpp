// Renders the sheet for review: both copies enlarged, the direct-blit areas, and play
// and title screens composed from it at both resolutions.
// Usage: contact_sheet SHEET.bmp OUTPUT_DIRECTORY
#include "tools/sheet/bmp_reader.h"
#include "tools/sheet/png_writer.h"
#include "tools/sheet/preview_scenes.h"

#include <cstdio>
#include <string>

namespace {

// The rectangle enlarged by a whole factor; the colour key shows as a dark checkerboard.
RgbImage Enlarge(const IndexedImage& sheet, int x, int y, int w, int h, int factor) {
    RgbImage out;
    out.W = w * factor;
    out.H = h * factor;
    out.Pixels.resize(size_t(out.W) * out.H * 3);
    for (int j = 0; j < out.H; ++j) {
        for (int i = 0; i < out.W; ++i) {
            int c = sheet.At(x + i / factor, y + j / factor);
            uint8_t* p = &out.Pixels[(size_t(j) * out.W + i) * 3];
            if (c == 255) {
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

int main(int argc, char** argv) {
    if (argc != 3) {
        std::printf("usage: contact_sheet SHEET.bmp OUTPUT_DIRECTORY\n");
        return 2;
    }
    IndexedImage sheet;
    if (!ReadIndexedBmp(argv[1], sheet) || sheet.W < 1440 || sheet.H < 720) {
        std::printf("cannot read %s\n", argv[1]);
        return 1;
    }
    std::string dir = argv[2];
    bool ok = WritePng(dir + "/sheet_fine.png", Enlarge(sheet, 0, 0, 640, 480, 2));
    ok = WritePng(dir + "/sheet_coarse.png", Enlarge(sheet, 0, 480, 320, 240, 4)) && ok;
    ok = WritePng(dir + "/sheet_fonts.png", Enlarge(sheet, 320, 480, 480, 205, 2)) && ok;
    ok = WritePng(dir + "/sheet_backgrounds.png", Enlarge(sheet, 640, 0, 800, 400, 1)) && ok;
    ok = WritePng(dir + "/sheet_effects_logo.png", Enlarge(sheet, 788, 400, 652, 288, 2)) && ok;
    for (int factor = 1; factor <= 2; ++factor) {
        const char* size = factor == 2 ? "640x480" : "320x240";
        PreviewScreen screen;
        screen.Sheet = &sheet;
        screen.Factor = factor;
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
