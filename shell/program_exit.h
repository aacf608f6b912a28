// Ending the program from inside any loop: the exception unwinds to main (or to the test
// or replay driver), which returns the status.
#pragma once

struct ProgramExit {
    int Status;
};

[[noreturn]] void EndProgram(int status);
