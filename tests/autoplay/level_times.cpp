// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Plays every level (or the levels named on the command line, 1-25) with the autoplayer
// and prints one CSV line per level: level, cleared, frames, games, lives lost, games
// given up.
// --seed N varies the autoplayer's tie-breaks (the game itself is the same). --game plays
// one whole game from the first level instead and prints the frames of each level in it.
#include "harness/script.h"
#include "levels/level_data.h"
#include "shell/reset_all.h"
#include "store/settings.h"
#include "tests/support/autoplayer.h"
#include "tests/support/fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    constexpr int FrameBudget = 30000;
    std::vector<int> levels;
    uint32_t seed = 1;
    bool wholeGame = false;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--game") == 0) {
            wholeGame = true;
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else {
            levels.push_back(std::atoi(argv[i]) - 1);
        }
    }
    if (levels.empty()) {
        for (int level = 0; level < LevelCount; level++) {
            levels.push_back(level);
        }
    }
    if (wholeGame) {
        ResetAllState();
        ScriptReset();
        Script.RecordDelays = false;
        GameSettings = DefaultSettings;
        OpenTestScreen(false);
        MakeBlankSheet();
        const GameRun run = PlayWholeGame(25 * FrameBudget, seed);
        std::printf("level,frames\n");
        for (int i = 0; i < run.LevelsCleared; i++) {
            std::printf("%d,%d\n", i + 1, run.LevelFrames[i]);
        }
        std::fprintf(stderr, "%d levels cleared in %d frames, %d lives lost; lap %d\n",
                     run.LevelsCleared, run.Frames, run.LivesLost, run.Lap);
        if (run.BrokenRule != nullptr) {
            std::fprintf(stderr, "after frame %d: %s\n", run.BrokenAt, run.BrokenRule);
        }
        return run.Lap == 1 ? 0 : 1;
    }
    std::printf("level,cleared,frames,games,lives_lost,abandoned\n");
    for (const int level : levels) {
        if (level < 0 || level >= LevelCount) {
            std::fprintf(stderr, "level_times: no level %d\n", level + 1);
            return 2;
        }
        ResetAllState();
        ScriptReset();
        Script.RecordDelays = false;
        GameSettings = DefaultSettings;
        OpenTestScreen(false);
        MakeBlankSheet();
        const LevelRun run = PlayLevelUntilCleared(level, FrameBudget, seed);
        std::printf("%d,%d,%d,%d,%d,%d\n", level + 1, run.Cleared ? 1 : 0, run.Frames, run.Games,
                    run.LivesLost, run.Abandoned);
        std::fflush(stdout);
        if (run.BrokenRule != nullptr) {
            std::fprintf(stderr, "level %d: after frame %d: %s\n", level + 1, run.BrokenAt,
                         run.BrokenRule);
        }
        if (!run.Cleared) {
            // The field as it was left, for the report of a level that was not cleared.
            for (int row = 0; row < 19; row++) {
                std::fprintf(stderr, "level %d row %2d:", level + 1, row);
                for (int column = 0; column < GridColumns; column++) {
                    std::fprintf(stderr, " %2d", BrickGrid[row * GridColumns + column]);
                }
                std::fprintf(stderr, "\n");
            }
        }
    }
    return 0;
}
