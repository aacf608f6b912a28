// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The checks made on every settings file the fuzzer tries, shared with the unit test that
// replays the inputs the fuzzer once caught.
#pragma once

#include <cstddef>
#include <cstdint>

// Writes `data` to "Quenvarix.his" in the current directory, loads it from the built-in
// state, and checks the result against the file layout read independently here: the
// options only when the version is 95 or more, Music, Scrolling and AnimBall clamped to
// at most 1, fields cut by the end of the file holding only the bytes present, names never
// longer than four characters, and a save and reload giving back the same values.
// Returns null when every check holds, else what went wrong.
const char* CheckSettingsInput(const uint8_t* data, size_t size);
