// Review scenes built from the sheet: a play screen and the title screen.
#pragma once

#include "tools/sheet/preview_screen.h"

// A play screen of level index `level` (its tint, background and hazard look).
void ComposePlay(PreviewScreen& screen, int level);
void ComposeTitle(PreviewScreen& screen);
