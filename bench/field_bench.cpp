// One play frame's background and brick field, at both resolutions, on the fullest level
// (level 17) and on an empty grid (the cost of the 297 x 13 scan alone).
#include "game/game_state.h"
#include "game/scroll.h"
#include "gfx/screen.h"
#include "gfx/sprite_sheet.h"
#include "gfx/tint.h"
#include "levels/level_data.h"
#include "render/background.h"
#include "render/brick_field.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int FullestLevel = 16;
const char* SheetKind = "generated sheet";

// The generated sheet from the current directory when there is one, else a synthetic
// sheet with every pixel opaque.
void PrepareScreenAndSheet(bool hiRes) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    OpenTestScreen(hiRes);
    if (!SpriteSheet) {
        SpriteSheet = LoadSpriteSheet("quenvarix.dat");
        if (!SpriteSheet) {
            MakeBlankSheet();
            SDL_FillRect(SpriteSheet, nullptr, 100);
            SheetKind = "synthetic sheet";
        }
    }
}

int CountBricks() {
    int n = 0;
    for (int32_t code : BrickGrid) {
        n += code != 0;
    }
    return n;
}

void FieldFrame(benchmark::State& state) {
    bool hiRes = state.range(0) != 0;
    bool full = state.range(1) != 0;
    PrepareScreenAndSheet(hiRes);
    GameSettings.Scrolling = 1;
    LevelIndex = FullestLevel;
    const LevelRecord& level = LevelTable[FullestLevel];
    TintSheet(level.TintR, level.TintG, level.TintB);
    ScrollStepX = level.ScrollDX;
    ScrollStepY = level.ScrollDY;
    if (full) {
        std::memcpy(BrickGrid, level.Layout, sizeof BrickGrid);
    } else {
        std::memset(BrickGrid, 0, sizeof BrickGrid);
    }
    for (auto _ : state) {
        DrawBackground();
        DrawBrickField();
        FrameCounter++;
    }
    state.counters["bricks"] = CountBricks();
    state.SetLabel(SheetKind);
    std::memset(BrickGrid, 0, sizeof BrickGrid);
}

} // namespace

BENCHMARK(FieldFrame)
    ->ArgNames({"hires", "level17"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);
