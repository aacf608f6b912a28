// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Ending the program from inside any loop: the exception unwinds to main (or to the test
// or replay driver), which returns the status.
#pragma once

struct ProgramExit {
    int Status;
};

[[noreturn]] void EndProgram(int status);

// The table and the settings saved (with a pending new entry's recording), then the end
// with status 0; a failed save does not hold the program open.
[[noreturn]] void EndProgramSaving();
