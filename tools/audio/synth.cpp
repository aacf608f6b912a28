// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "synth.h"

#include <algorithm>
#include <cmath>

NoiseSource MakeNoise(uint32_t seed) {
    // Zero is replaced because the shifts and XORs in NextNoiseBits would turn a zero state into
    // zero forever.
    return NoiseSource{seed ? seed : 0x9E3779B9u};
}

uint32_t NextNoiseBits(NoiseSource& noise) {
    uint32_t x = noise.State;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    noise.State = x;
    return x;
}

float NextNoise(NoiseSource& noise) {
    // Keeps the top 24 bits, which a float holds exactly. Dividing by 2^23 and subtracting 1 gives
    // values from -1 up to just below 1.
    return static_cast<float>(NextNoiseBits(noise) >> 8) / 8388608.0f - 1.0f;
}

OnePole MakeOnePole(float cutoffHz, float sampleRate) {
    return OnePole{0.0f, 1.0f - std::exp(-2.0f * Pi * cutoffHz / sampleRate)};
}

// Moves the state a fraction of the way to the input, so call it once per sample and in order.
float LowPass(OnePole& filter, float input) {
    filter.State += filter.Coefficient * (input - filter.State);
    return filter.State;
}

// Advances the same state as LowPass, so one filter should not serve both on the same sample.
float HighPass(OnePole& filter, float input) {
    return input - LowPass(filter, input);
}

BandPass MakeBandPass(float centreHz, float q, float sampleRate) {
    return BandPass{0.0f, 0.0f, 2.0f * std::sin(Pi * centreHz / sampleRate), 1.0f / q};
}

float FilterBand(BandPass& filter, float input) {
    // The order matters: Low uses the previous Band, and the new Band uses the Low just computed.
    filter.Low += filter.Frequency * filter.Band;
    float high = input - filter.Low - filter.Damping * filter.Band;
    filter.Band += filter.Frequency * high;
    return filter.Band;
}

float Decay(float t, float tau) {
    return std::exp(-t / tau);
}

void FadeEdges(std::vector<float>& samples, int fadeIn, int fadeOut) {
    int count = static_cast<int>(samples.size());
    for (int i = 0; i < fadeIn && i < count; i++) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    }
    // Counts back from the end, so the last sample becomes exactly zero. In a buffer shorter than
    // both fades together, some samples are scaled twice.
    for (int i = 0; i < fadeOut && i < count; i++) {
        samples[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
}

void NormalisePeak(std::vector<float>& samples, float peak) {
    float largest = 0.0f;
    for (float s : samples) {
        largest = std::max(largest, std::fabs(s));
    }
    // Silence is left alone, which avoids dividing by zero. Quiet sounds are raised to `peak` just
    // as loud ones are lowered.
    if (largest > 0.0f) {
        for (float& s : samples) {
            s *= peak / largest;
        }
    }
}

void MixInto(std::vector<float>& target, const std::vector<float>& source, int offset, float gain) {
    // Grows the target with silence when the source runs past its end; it is never shortened.
    // `offset` must not be negative.
    if (target.size() < source.size() + offset) {
        target.resize(source.size() + offset, 0.0f);
    }
    for (size_t i = 0; i < source.size(); i++) {
        target[offset + i] += gain * source[i];
    }
}
