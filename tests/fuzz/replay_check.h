// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The replay reader's fuzz checks, shared by the fuzz target and the unit test that
// replays its seeds and the inputs it once caught a fault with: any bytes either decode
// to a recording that encodes back to the same bytes (a kept game of version 2: to bytes
// of the current version that read back the same), or are refused with a message. Both
// kinds are tried: a scripted run (version 1) and a kept game (version 3 or 2), the latter
// also with its trailing checksum made good so that the reader's checks behind it are
// reached.
#pragma once

#include <cstddef>
#include <cstdint>

// Null when the input passes, else what went wrong.
const char* CheckReplayInput(const uint8_t* data, size_t size);
