#include "levels/level_data.h"

int32_t BrickGrid[GridCells] = {};

// Scroll steps and tint colour of each level.
const LevelRecord LevelTable[LevelCount] = {
    {LevelLayouts[0], 1, 1, 150, 100, 180}, {LevelLayouts[1], 1, 0, 200, 100, 100},
    {LevelLayouts[2], 0, 1, 100, 200, 50},  {LevelLayouts[3], 1, 1, 150, 150, 50},
    {LevelLayouts[4], 1, 0, 50, 50, 150},   {LevelLayouts[5], 0, 1, 100, 50, 200},
    {LevelLayouts[6], 1, 1, 175, 25, 150},  {LevelLayouts[7], 0, 1, 140, 160, 200},
    {LevelLayouts[8], 1, 0, 180, 80, 20},   {LevelLayouts[9], 1, 1, 10, 30, 140},
    {LevelLayouts[10], 0, 1, 120, 100, 60}, {LevelLayouts[11], 1, 0, 10, 110, 150},
    {LevelLayouts[12], 1, 1, 10, 150, 10},  {LevelLayouts[13], 1, 0, 80, 50, 20},
    {LevelLayouts[14], 0, 1, 150, 150, 0},  {LevelLayouts[15], 1, 1, 50, 100, 100},
    {LevelLayouts[16], 0, 1, 120, 50, 130}, {LevelLayouts[17], 1, 0, 120, 150, 30},
    {LevelLayouts[18], 1, 1, 20, 100, 50},  {LevelLayouts[19], 0, 1, 180, 50, 40},
    {LevelLayouts[20], 1, 0, 50, 90, 50},   {LevelLayouts[21], 1, 1, 200, 120, 50},
    {LevelLayouts[22], 0, 1, 0, 180, 100},  {LevelLayouts[23], 1, 0, 100, 120, 75},
    {LevelLayouts[24], 1, 0, 80, 20, 10},
};

const float BounceSin[BounceEntries] = {0.05f,  0.13f,  0.259f, 0.383f, 0.5f,  0.609f, 0.7f,
                                        0.793f, 0.866f, 0.923f, 0.966f, 0.98f, 0.991f};
const float BounceCos[BounceEntries] = {1.0f,   0.991f, 0.966f, 0.924f, 0.866f, 0.793f, 0.71f,
                                        0.609f, 0.5f,   0.382f, 0.259f, 0.195f, 0.13f};
