// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The game's music: patterns and their order.
#pragma once

#include "mod_file.h"

// Fills the song's patterns and order list (the samples come from MakeTuneSamples).
void WriteTuneScore(ModSong& song);
