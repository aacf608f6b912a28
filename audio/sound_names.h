// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Where the game finds its music and its eleven sound effects, in the order they are
// loaded (the order of SoundId). Plain constants, shared by the game's audio code and the
// content generators and checks in tools/audio; the build reads the paths from this file
// to make and install them, so the names are written only here.
#pragma once

inline constexpr int SoundFileCount = 11;

inline constexpr const char* SoundFileNames[SoundFileCount] = {
    "data/sounds/base.wav",     "data/sounds/brick1.wav",   "data/sounds/brick2.wav",
    "data/sounds/brick3.wav",   "data/sounds/explode1.wav", "data/sounds/bonus.wav",
    "data/sounds/explode2.wav", "data/sounds/fire.wav",     "data/sounds/wall.wav",
    "data/sounds/pickup.wav",   "data/sounds/warp.wav"};

inline constexpr const char* MusicFileName = "data/tune.mod";
