// The game's music: patterns and their order.
#pragma once

#include "mod_file.h"

// Fills the song's patterns and order list (the samples come from MakeTuneSamples).
void WriteTuneScore(ModSong& song);
