// The seam's own globals (pacer, mouse, random seed, the game log) back to their program-start
// values.
#pragma once

void ResetPlatformState();
