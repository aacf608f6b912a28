// The loop that runs for the rest of the program's life after start-up.
#pragma once

// Runs frames until the window is closed or Escape is pressed; returns the exit status.
int RunOuterLoop();
