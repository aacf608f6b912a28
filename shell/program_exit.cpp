#include "shell/program_exit.h"

void EndProgram(int status) {
    throw ProgramExit{status};
}
