// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Making recordings: from a small text script, and from a seeded random input generator
// for soak runs; and back from a recording to the text that makes it.
#pragma once

#include "store/recording.h"

#include <cstdint>
#include <string>

// Parses a script (the syntax is in README.md). On a fault returns false with the line
// number and the reason in *error.
bool ParseInputScript(const std::string& text, Recording* out, std::string* error);

// The script that parses back to exactly this recording.
std::string RecordingToScript(const Recording& recording);

// A recording of `frames` frames of restless input: the pointer wandering and moving in
// bursts, clicks and held buttons, Space, P to pause and again to resume, the level-choice
// keys, the focus lost and regained, now and then a late frame, and, with escapes on,
// a rare Escape. The same seed always gives the same recording.
Recording MakeRandomRecording(uint32_t seed, int frames, RecordedSettings settings,
                              bool escapes = true);

// The same input appended after the frames a recording already has (a script that
// starts a game, say), the pointer starting where the last frame left it.
void AppendRandomInput(Recording* recording, uint32_t seed, int frames, bool escapes = true);
