// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Writes mono 16-bit PCM WAV files.
#pragma once

#include <string>
#include <vector>

// Samples are in [-1, 1]; anything beyond is clipped. Returns false when the file cannot be
// written.
bool WriteWav16(const std::string& path, const std::vector<float>& samples, int sampleRate);
