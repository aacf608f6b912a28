// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Longer event sounds: explosions, the capsule chime, the gun and the exit door.
#include <cmath>

#include "sound_recipes.h"
#include "synth.h"

namespace {

// The fades run before the peak is measured, so the faded result still reaches `peak`. Both ends
// land on zero, which avoids a click; the fade-out of 400 samples lasts about 18 ms.
std::vector<float> Finish(std::vector<float> out, float peak) {
    FadeEdges(out, 16, 400);
    NormalisePeak(out, peak);
    return out;
}

// Noise through a low-pass whose cutoff falls from `high` to `low` Hz, with crackles.
float Rumble(NoiseSource& noise, OnePole& first, OnePole& second, float t, float high, float low,
             float sweepTau, float crackleOdds) {
    // The small explosion starts at 6000 Hz and after one `sweepTau` of 0.12 s is down to 300 +
    // 5700 * 0.37, about 2400 Hz.
    float cutoff = low + (high - low) * Decay(t, sweepTau);
    // Both coefficients are replaced on every sample, so the cutoff the caller built the filters
    // with does not matter; only their State carries over.
    first.Coefficient = second.Coefficient = 1.0f - std::exp(-2.0f * Pi * cutoff / Rate);
    float input = NextNoise(noise);
    // The odds are per thousand samples: 6 gives about 132 crackles a second. The test draws from
    // the same generator, so each call uses up two numbers.
    if (static_cast<float>(NextNoiseBits(noise) % 1000) < crackleOdds) {
        input *= 8.0f;
    }
    // The gain makes up for level lost as the filters close: about 0.67 at a 6000 Hz cutoff, 3.8
    // at 300 Hz.
    return LowPass(second, LowPass(first, input)) * (1.0f + 2000.0f / cutoff) * 0.5f;
}

} // namespace

std::vector<float> MakeSmallExplosion() {
    std::vector<float> out = Blank(0.75f);
    NoiseSource noise = MakeNoise(101);
    OnePole first = MakeOnePole(5000.0f, Rate), second = first;
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); i++) {
        float t = Time(i);
        float attack = t < 0.004f ? t / 0.004f : 1.0f;
        float burst = Rumble(noise, first, second, t, 6000.0f, 300.0f, 0.12f, 6) * Decay(t, 0.16f);
        // Phase is summed step by step because the pitch moves, from 130 Hz towards 50;
        // multiplying a changing frequency by t would distort the glide.
        phase += 2.0f * Pi * (50.0f + 80.0f * Decay(t, 0.05f)) / Rate;
        float thump = std::sin(phase) * Decay(t, 0.08f);
        out[i] = std::tanh(1.5f * attack * (burst + 0.8f * thump));
    }
    return Finish(out, 0.92f);
}

std::vector<float> MakeBigExplosion() {
    std::vector<float> out = Blank(1.4f);
    NoiseSource noise = MakeNoise(211);
    OnePole first = MakeOnePole(3000.0f, Rate), second = first;
    // The late blast overlaps the first at other cutoffs, so it needs filter state of its own.
    OnePole lateFirst = first, lateSecond = first;
    float boom = 0.0f, whistle = 0.0f;
    for (size_t i = 0; i < out.size(); i++) {
        float t = Time(i);
        float attack = t < 0.006f ? t / 0.006f : 1.0f;
        float blast = Rumble(noise, first, second, t, 4000.0f, 120.0f, 0.3f, 12) * Decay(t, 0.42f);
        // A second, deeper blast a quarter second in.
        float late = 0.0f;
        if (t > 0.25f) {
            float u = t - 0.25f;
            late = Rumble(noise, lateFirst, lateSecond, u, 2000.0f, 90.0f, 0.25f, 20) *
                   Decay(u, 0.35f) * std::fmin(1.0f, u / 0.01f);
        }
        boom += 2.0f * Pi * (28.0f + 60.0f * Decay(t, 0.12f)) / Rate;
        float sub = std::sin(boom) * Decay(t, 0.35f);
        // A falling whistle under the blast: the paddle is lost.
        whistle += 2.0f * Pi * (200.0f + 700.0f * Decay(t, 0.35f)) / Rate;
        // Without the stop at 0.9 s the factor would turn negative and the whistle would swell
        // again until the end at 1.4 s.
        float fall = 0.18f * std::sin(whistle) * (t < 0.9f ? 1.0f - t / 0.9f : 0.0f);
        out[i] = std::tanh(1.6f * attack * (blast + 0.8f * late + 0.9f * sub + fall));
    }
    return Finish(out, 0.92f);
}

std::vector<float> MakeBonusChime() {
    std::vector<float> out = Blank(0.56f);
    static const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f}; // C E G C
    for (int n = 0; n < 4; n++) {
        size_t start = static_cast<size_t>(static_cast<float>(n) * 0.06f * Rate);
        float tau = n == 3 ? 0.16f : 0.09f;
        // Each note starts about 1323 samples after the one before and rings to the end of the
        // buffer, so the notes overlap and are summed.
        for (size_t i = start; i < out.size(); i++) {
            float t = Time(i - start);
            float f = notes[n];
            float bell = std::sin(2.0f * Pi * f * t) + 0.3f * std::sin(4.0f * Pi * f * t) +
                         0.12f * std::sin(2.0f * Pi * 3.01f * f * t) * Decay(t, 0.03f);
            out[i] += (0.7f + 0.1f * static_cast<float>(n)) * bell * Decay(t, tau) *
                      std::fmin(1.0f, t / 0.002f);
        }
    }
    return Finish(out, 0.92f);
}

std::vector<float> MakeLaserShot() {
    std::vector<float> out = Blank(0.2f);
    OnePole smooth = MakeOnePole(8000.0f, Rate);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); i++) {
        float t = Time(i);
        phase += 2.0f * Pi * (260.0f + 2200.0f * Decay(t, 0.045f)) / Rate;
        float square = std::sin(phase) >= 0.0f ? 1.0f : -1.0f;
        float saw = std::fmod(phase / (2.0f * Pi), 1.0f) * 2.0f - 1.0f;
        float level = Decay(t, 0.07f) * std::fmin(1.0f, t / 0.001f);
        out[i] = LowPass(smooth, (0.7f * square + 0.3f * saw) * level);
    }
    return Finish(out, 0.92f);
}

std::vector<float> MakeWarpSweep() {
    constexpr float length = 0.58f;
    std::vector<float> out = Blank(length);
    NoiseSource noise = MakeNoise(307);
    BandPass whoosh = MakeBandPass(300.0f, 4.0f, Rate);
    float phase = 0.0f, upper = 0.0f;
    for (size_t i = 0; i < out.size(); i++) {
        float t = Time(i);
        // 150 Hz at the start, 600 Hz halfway and close to 2400 Hz at the end.
        float f = 150.0f * std::exp2(4.0f * t / length); // four octaves up
        float wobble = 1.0f + 0.06f * std::sin(2.0f * Pi * 17.0f * t);
        phase += 2.0f * Pi * f * wobble / Rate;
        upper += 2.0f * Pi * 1.5f * f * wobble / Rate;
        // Retunes the band to an octave above the sweep with the same formula as MakeBandPass,
        // while the filter's Low and Band keep running.
        whoosh.Frequency = 2.0f * std::sin(Pi * std::fmin(f * 2.0f, 9000.0f) / Rate);
        float air = FilterBand(whoosh, NextNoise(noise));
        float tone = std::sin(phase) + 0.3f * std::sin(3.0f * phase) + 0.4f * std::sin(upper);
        // t stays below `length`, so the sine is not negative here; a negative base with a
        // fractional exponent would give NaN.
        float shape = std::pow(std::sin(Pi * t / length), 0.6f);
        out[i] = shape * (tone + 0.3f * air);
    }
    return Finish(out, 0.92f);
}
