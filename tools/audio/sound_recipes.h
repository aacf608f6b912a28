// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The recipes of the game's eleven sound effects, each returned as mono samples in [-1, 1]
// at EffectRate, peak-normalised.
#pragma once

#include <cstddef>
#include <vector>

constexpr int EffectRate = 22050;
constexpr float Rate = static_cast<float>(EffectRate);

// Silence of the given length, to be filled by a recipe.
inline std::vector<float> Blank(float seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * Rate), 0.0f);
}

// The time in seconds of sample i.
inline float Time(size_t i) {
    return static_cast<float>(i) / Rate;
}

// Short impacts: ball on wall, paddle and bricks, and catching debris.
std::vector<float> MakeWallTick();    // a soft, high tick
std::vector<float> MakePaddleKnock(); // a deeper wooden knock
std::vector<float> MakeBrickClink();  // metallic clink of a brick that survives
std::vector<float> MakeBrickPop();    // pop of a brick that breaks
std::vector<float> MakeGlassClink();  // a glassy double clink, kept in reserve
std::vector<float> MakePickupBlip();  // bright two-note blip

// Events: explosions, capsule, gun and exit door.
std::vector<float> MakeSmallExplosion(); // a hazard bursts
std::vector<float> MakeBigExplosion();   // the paddle blows up
std::vector<float> MakeBonusChime();     // rising four-note chime
std::vector<float> MakeLaserShot();      // falling laser zap
std::vector<float> MakeWarpSweep();      // rising warbling sweep
