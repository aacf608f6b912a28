// Placeholder layouts until the level designs land.
#include "levels/level_data.h"

static const LevelLayout EmptyLayout = {};

const int32_t* const LevelLayouts[LevelCount] = {
    EmptyLayout, EmptyLayout, EmptyLayout, EmptyLayout, EmptyLayout, EmptyLayout, EmptyLayout,
    EmptyLayout, EmptyLayout, EmptyLayout, EmptyLayout, EmptyLayout, EmptyLayout, EmptyLayout,
    EmptyLayout, EmptyLayout, EmptyLayout, EmptyLayout, EmptyLayout, EmptyLayout, EmptyLayout,
    EmptyLayout, EmptyLayout, EmptyLayout, EmptyLayout};
