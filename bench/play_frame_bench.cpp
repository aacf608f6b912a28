// The drawing of one busy play frame at both resolutions: the fullest level (level 17)
// in the brick field, the panel's score and statistics, three balls, a falling capsule,
// three hazards, shots in flight and a full table of debris. The scripted clock is
// always early, so the pacer never has to wait and the figure is the drawing alone.
#include "game/game_state.h"
#include "game/scroll.h"
#include "gfx/screen.h"
#include "gfx/sheet_copies.h"
#include "gfx/sprite_sheet.h"
#include "gfx/tint.h"
#include "levels/level_data.h"
#include "platform/script.h"
#include "render/play_frame_drawing.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int FullestLevel = 16;
const char* SheetKind = "generated sheet";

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

// A frame in full play on level 17, every table busy.
GameStateRecord BusyState() {
    GameStateRecord g = {};
    g.Score = 12340;
    g.ScoreChanged = 1;
    g.Lives = 3;
    g.BonusLifeGiven = 1;
    g.PaddleX = 100;
    g.PaddleY = PaddleHeightY;
    g.PaddleWidth = g.PaddleTargetWidth = 48;
    g.Gun = 9;
    g.BallSpeed = 2.0f;
    g.BallCount = 3;
    g.Balls[0] = {60.5f, 180.25f, 1.0f, -1.0f, 0, 0};
    g.Balls[1] = {120.0f, 100.0f, -1.0f, 1.0f, 0, 0};
    g.Balls[2] = {180.75f, 60.5f, 0.5f, 1.5f, 0, 0};
    g.CapsuleKind = 5;
    g.CapsuleX = 80;
    g.CapsuleY = 150.5f;
    g.HazardCount = 3;
    g.Hazards[0] = {40, 120, 1, 0, 0, 0};
    g.Hazards[1] = {112, 20, 0, 1, 0, 0};
    g.Hazards[2] = {190, 170, -1, 0, 0, 0};
    g.GateFrame = 8;
    g.ShotCount = 8;
    for (int i = 0; i < g.ShotCount; i++) {
        g.Shots[i] = {110 + 2 * (i % 3), 200 - 22 * i};
    }
    g.DebrisCount = MaxDebris;
    for (int i = 0; i < MaxDebris; i++) {
        g.Debris[i] = {16 + 10 * i, 40.0f + 9.5f * static_cast<float>(i), 1.0f, 1 + i % 9};
    }
    return g;
}

// range(0): the resolution; range(1): 1 for the whole DrawPlayFrame with the pacer and
// the presentation (on the dummy driver, a copy of the 16-bit picture to the display
// surface), 0 for the drawing alone; range(2): 1 drawing from the sheet's screen-format
// copy, 0 converting the 8-bit sheet at every blit.
void PlayFrame(benchmark::State& state) {
    bool hiRes = state.range(0) != 0;
    bool present = state.range(1) != 0;
    bool copy = state.range(2) != 0;
    PrepareScreenAndSheet(hiRes);
    if (copy) {
        BuildSheetCopies(SpriteSheet);
    } else {
        DropSheetCopies();
    }
    ScriptReset();
    Script.RecordDelays = false;
    Script.FrameBudget = 1L << 40;
    GameSettings.Scrolling = 1;
    GameSettings.AnimBall = 1;
    StatsDisplay = 1;
    LevelIndex = FullestLevel;
    const LevelRecord& level = LevelTable[FullestLevel];
    TintSheet(level.TintR, level.TintG, level.TintB);
    ScrollStepX = level.ScrollDX;
    ScrollStepY = level.ScrollDY;
    std::memcpy(BrickGrid, level.Layout, sizeof BrickGrid);
    const GameStateRecord busy = BusyState();
    for (auto _ : state) {
        GameState = busy; // the drawing moves counters on: every frame starts alike
        if (present) {
            DrawPlayFrame();
        } else {
            DrawPlayFrameContents();
        }
    }
    state.SetLabel(std::string(hiRes ? "640x480, " : "320x240, ") + SheetKind +
                   (copy ? "" : ", no copy"));
    std::memset(BrickGrid, 0, sizeof BrickGrid);
    BuildSheetCopies(SpriteSheet); // the other benchmarks draw as the game does
}

} // namespace

BENCHMARK(PlayFrame)
    ->ArgNames({"hires", "present", "copy"})
    ->Args({1, 0, 1})
    ->Args({0, 0, 1})
    ->Args({1, 1, 1})
    ->Args({0, 1, 1})
    ->Args({1, 0, 0})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMicrosecond);
