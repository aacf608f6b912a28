// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Emscripten 3.1.6 starts a program with a umask of 0777, so the game's saved files would
// be made with no permissions at all (and refused when read back): the web builds start
// with the usual 022 instead.
#include <sys/stat.h>

namespace {

// Guard: a file saved under a umask of 0777 could not be read again.
[[maybe_unused]] const bool UsualUmask = [] {
    umask(022);
    return true;
}();

} // namespace
