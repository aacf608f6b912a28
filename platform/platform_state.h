// The seam's own globals (pacer, mouse, random seed) back to their program-start values.
#pragma once

void ResetPlatformState();
