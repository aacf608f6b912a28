#include "shell/play_loop.h"

void RunGame() {}
