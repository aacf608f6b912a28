// The twelve explosion frames, at 64 x 48 for the fine screen and 32 x 24 for the coarse.
#pragma once

void DrawExplosions();
