// The fixed costs of the shell: painting the frame art into both buffers (start-up,
// mode changes) and re-tinting the sheet (every level start).
#include "gfx/screen.h"
#include "gfx/sprite_sheet.h"
#include "gfx/tint.h"
#include "shell/startup.h"
#include "tests/support/fixture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void PrepareSheet(bool hiRes) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    OpenTestScreen(hiRes);
    if (!SpriteSheet) {
        SpriteSheet = LoadSpriteSheet(SpriteSheetFileName);
    }
    if (!SpriteSheet) {
        MakeBlankSheet();
        SDL_FillRect(SpriteSheet, nullptr, 100);
    }
}

void FrameArtBothBuffers(benchmark::State& state) {
    PrepareSheet(state.range(0) != 0);
    for (auto _ : state) {
        DrawFrameArt();
    }
    state.SetLabel(state.range(0) ? "640x480" : "320x240");
}
BENCHMARK(FrameArtBothBuffers)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void Tint(benchmark::State& state) {
    PrepareSheet(false);
    int r = 0;
    for (auto _ : state) {
        TintSheet(r & 255, 100, 50);
        r++;
    }
}
BENCHMARK(Tint)->Unit(benchmark::kMicrosecond);

} // namespace
