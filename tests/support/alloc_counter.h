// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Counting heap allocations in the unit-test binary: every malloc, calloc, realloc and
// aligned allocation (operator new included; in the sanitizer build through the
// sanitizer's allocator hook) made while the count is armed and the scripted frame count
// lies in the armed stretch.
#pragma once

#include <cstddef>
#include <string>

// Counts the allocations made from the moment `from` frames are presented until `until`
// frames are (from <= Script.Frame < until). Clears the count and the first allocations.
void CountAllocationsBetweenFrames(int from, int until);
void StopCountingAllocations();

long AllocationsCounted();

// The frame and size of each of the first allocations counted, as "frame 12: 64 bytes".
std::string FirstAllocations();
