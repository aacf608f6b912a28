// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Quenvarix: start up, then run until the player leaves.
#include "shell/outer_loop.h"
#include "shell/program_exit.h"
#include "shell/startup.h"

int main(int, char**) {
    try {
        int status = StartUp();
        if (status != 0) {
            return status;
        }
        return RunOuterLoop();
    } catch (const ProgramExit& exit) {
        return exit.Status;
    }
}
