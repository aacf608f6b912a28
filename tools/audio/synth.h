// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Small building blocks for synthesizing sounds: noise, filters, envelopes, levels.
#pragma once

#include <cstdint>
#include <vector>

constexpr float Pi = 3.14159265358979f;

// A fixed-seed xorshift generator, so every generated file is the same on every run.
struct NoiseSource {
    uint32_t State;
};

NoiseSource MakeNoise(uint32_t seed);
float NextNoise(NoiseSource& noise);        // uniform in [-1, 1)
uint32_t NextNoiseBits(NoiseSource& noise); // raw 32 bits

// One-pole low-pass filter; the high-pass output is the input minus the low-pass one.
struct OnePole {
    float State;
    float Coefficient;
};

OnePole MakeOnePole(float cutoffHz, float sampleRate);
float LowPass(OnePole& filter, float input);
float HighPass(OnePole& filter, float input);

// Two-pole resonant band-pass (state-variable form), for pitched noise.
struct BandPass {
    float Low;
    float Band;
    float Frequency;
    float Damping;
};

BandPass MakeBandPass(float centreHz, float q, float sampleRate);
float FilterBand(BandPass& filter, float input);

// exp(-t / tau), the decay used by almost every envelope here.
float Decay(float t, float tau);

// Linear ramps at both ends so that no sound starts or stops with a click.
void FadeEdges(std::vector<float>& samples, int fadeIn, int fadeOut);

// Scales the samples so the largest magnitude is exactly `peak`.
void NormalisePeak(std::vector<float>& samples, float peak);

// Adds `source` into `target` starting at `offset`, growing `target` as needed.
void MixInto(std::vector<float>& target, const std::vector<float>& source, int offset, float gain);
