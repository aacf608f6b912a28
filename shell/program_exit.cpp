#include "shell/program_exit.h"

#include "store/settings.h"

void EndProgram(int status) {
    throw ProgramExit{status};
}

void EndProgramFromPlay() {
    // Guard: a window closed in play would lose the options changed since the last save.
    // Atomic: a failed save leaves the old file; nothing to wait for on the way out.
    SaveSettings();
    EndProgram(0);
}
