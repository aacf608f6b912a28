/*
 * Copies a level's layout over the working grid, then recounts the bricks still to clear.
 */
#include "levels/level_start.h"

#include "game/game_state.h"
#include "levels/level_data.h"

#include <cstring>

void CountBricksToClear() {
    int32_t count = 0;
    for (int i = 0; i < GridCells; i++) {
        const int32_t code = BrickGrid[i];
        // Codes 20-39 stay out: 19 and 40 count, 20 does not.
        if ((code >= 1 && code <= 19) || code == 40) {
            count++;
        }
    }
    BricksLeft = count;
}

void LoadLevelBricks(int levelIndex) {
    std::memcpy(BrickGrid, LevelTable[levelIndex].Layout, sizeof BrickGrid);
    CountBricksToClear();
}
