#include "tools/sheet/art_placeholder.h"

#include "tools/sheet/canvas.h"
#include "tools/sheet/palette.h"
#include "tools/sheet/shading.h"

namespace {

// A run of Count equal blocks in logical units, each shifted by (StepX, StepY) from the one
// before. For example {24, 48, 8, 16, 10, 8, 0} covers x 24 to 103 in one row.
struct Block {
    int X, Y, W, H, Count, StepX, StepY;
    RampId Ramp;
};

const Block LogicalBlocks[] = {
    {16, 16, 8, 8, 8, 0, 8, RampSteel},      {24, 16, 48, 16, 1, 0, 0, RampSteel},
    {24, 32, 48, 16, 1, 0, 0, RampNavy},     {24, 48, 8, 16, 10, 8, 0, RampGreen},
    {24, 64, 16, 8, 8, 0, 8, RampRed},       {40, 64, 16, 8, 3, 0, 8, RampGold},
    {56, 64, 16, 8, 8, 0, 8, RampSteel},     {96, 64, 16, 8, 8, 0, 8, RampCyan},
    {72, 72, 16, 8, 1, 0, 0, RampNavy},      {72, 80, 8, 8, 1, 0, 0, RampNavy},
    {72, 88, 16, 8, 2, 0, 8, RampNavy},      {88, 64, 8, 8, 4, 0, 8, RampSteel},
    {88, 96, 8, 16, 1, 0, 0, RampFire},      {112, 108, 10, 20, 10, 10, 0, RampGold},
    {112, 48, 4, 6, 50, 0, 0, RampYellow},   {24, 128, 16, 8, 9, 16, 0, RampGlass},
    {132, 48, 80, 20, 1, 0, 0, RampSteel},   {132, 68, 80, 20, 1, 0, 0, RampGold},
    {24, 152, 16, 16, 7, 16, 0, RampGreen},  {24, 168, 16, 16, 7, 16, 0, RampPurple},
    {24, 184, 16, 16, 7, 16, 0, RampOrange}, {136, 152, 16, 48, 1, 0, 0, RampNavy},
};

} // namespace

void DrawPlaceholders() {
    for (const Pen& pen : BothPens) {
        for (const Block& b : LogicalBlocks) {
            for (int k = 0; k < b.Count; ++k) {
                PaintLogical(pen, b.X + k * b.StepX, b.Y + k * b.StepY, b.W, b.H,
                             [&](int i, int j, int s) {
                                 return Shade(b.Ramp, BevelLevel(i, j, b.W * s, b.H * s, s, 8));
                             });
            }
        }
    }
    // Twelve frames in 3 columns and 4 rows, each inset in its slot and one level higher than the
    // last. Frame 5 is column 2, row 1: the large one starts at (924, 452), the half-size one at
    // (856, 618), both at level 9.
    for (int n = 0; n < 12; ++n) {
        FillSheet(788 + 64 * (n % 3) + 8, 400 + 48 * (n / 3) + 4, 48, 40, Shade(RampFire, 4 + n));
        FillSheet(788 + 32 * (n % 3) + 4, 592 + 24 * (n / 3) + 2, 24, 20, Shade(RampFire, 4 + n));
    }
    FillSheet(1104, 400, 336, 148, Shade(RampGold, 10));
    FillSheet(1104, 592, 168, 74, Shade(RampGold, 10));
    for (int v = 0; v < 4; ++v) {
        PaintSheet(640 + 200 * v, 0, 200, 400, [](int i, int j) {
            // Squares of 25 pixels put 8 in every 200, an even number, so the pattern continues
            // unbroken from tile to tile and from the shadowed upper half to the lower one.
            int k = ((i / 25 + j / 25) % 2) ? 10 : 12;
            return j < 200 ? TintInShadow(k) : Tint(k);
        });
    }
}
