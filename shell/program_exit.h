// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Ending the program from inside any loop: the exception unwinds to main (or to the test
// or replay driver), which returns the status.
#pragma once

struct ProgramExit {
    int Status;
};

[[noreturn]] void EndProgram(int status);

// A quit request (or Escape while the ball waits) during a game: the settings are saved
// first, so options changed before the game survive the window being closed; then the
// program ends with status 0.
[[noreturn]] void EndProgramFromPlay();
