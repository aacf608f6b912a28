// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The game's version, alone in this file so that a build can give it another number
// (a test links a copy of the replay tool made so, to show that the number changes no
// recording's fate).
#include "store/recording.h"

#ifndef QUENVARIX_VERSION_MAJOR
#define QUENVARIX_VERSION_MAJOR 1
#endif
#ifndef QUENVARIX_VERSION_MINOR
#define QUENVARIX_VERSION_MINOR 0
#endif

extern const uint16_t GameVersionMajor = QUENVARIX_VERSION_MAJOR;
extern const uint16_t GameVersionMinor = QUENVARIX_VERSION_MINOR;
