// Plays every level (or the levels named on the command line, 1-25) with the autoplayer
// and prints one CSV line per level: level, cleared, frames, games, lives lost.
#include "levels/level_data.h"
#include "platform/script.h"
#include "shell/reset_all.h"
#include "store/settings.h"
#include "tests/support/autoplayer.h"
#include "tests/support/fixture.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    constexpr int FrameBudget = 30000;
    std::vector<int> levels;
    for (int i = 1; i < argc; i++) {
        levels.push_back(std::atoi(argv[i]) - 1);
    }
    if (levels.empty()) {
        for (int level = 0; level < LevelCount; level++) {
            levels.push_back(level);
        }
    }
    std::printf("level,cleared,frames,games,lives_lost\n");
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
        const LevelRun run = PlayLevelUntilCleared(level, FrameBudget);
        std::printf("%d,%d,%d,%d,%d\n", level + 1, run.Cleared ? 1 : 0, run.Frames, run.Games,
                    run.LivesLost);
        std::fflush(stdout);
    }
    return 0;
}
