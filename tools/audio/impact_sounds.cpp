// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Short impact sounds built from decaying partials and noise clicks.
#include <cmath>

#include "sound_recipes.h"
#include "synth.h"

namespace {

// A struck bar: a few inharmonic partials, each with its own decay.
void AddPartials(std::vector<float>& out, float base, const float (*partials)[3], int count,
                 int offset, float gain) {
    // Each partial is a row of frequency ratio, level and decay time in seconds. `offset` is the
    // strike's first sample, and the sum is added to what `out` already holds, so strikes can be
    // layered.
    for (size_t i = offset; i < out.size(); i++) {
        float t = Time(i - offset);
        float sum = 0.0f;
        for (int p = 0; p < count; p++) {
            sum += partials[p][1] * std::sin(2.0f * Pi * base * partials[p][0] * t) *
                   Decay(t, partials[p][2]);
        }
        out[i] += gain * sum;
    }
}

// A tiny high-passed noise burst for the moment of the strike.
void AddClick(std::vector<float>& out, uint32_t seed, float cutoff, float tau, int offset,
              float gain) {
    // A fresh generator for each call makes the click depend on the seed alone, so every build of
    // a sound gives the same samples.
    NoiseSource noise = MakeNoise(seed);
    OnePole filter = MakeOnePole(cutoff, Rate);
    for (size_t i = offset; i < out.size(); i++) {
        out[i] += gain * HighPass(filter, NextNoise(noise)) * Decay(Time(i - offset), tau);
    }
}

// Fading comes before normalising, so the peak is taken from the faded samples. The fade-in is
// only 8 samples long, to keep the strike sharp.
std::vector<float> Finish(std::vector<float> out, float peak) {
    FadeEdges(out, 8, 64);
    NormalisePeak(out, peak);
    return out;
}

} // namespace

std::vector<float> MakeWallTick() {
    std::vector<float> out = Blank(0.06f);
    static const float partials[][3] = {{1.0f, 1.0f, 0.006f}, {2.07f, 0.45f, 0.003f}};
    // The partials sound at 1500 Hz and 2.07 * 1500 = 3105 Hz.
    AddPartials(out, 1500.0f, partials, 2, 0, 1.0f);
    AddClick(out, 11, 3000.0f, 0.0015f, 0, 0.4f);
    OnePole soften = MakeOnePole(6000.0f, Rate);
    for (float& s : out) {
        // Runs over the finished mix in place, so the click is softened along with the partials.
        s = LowPass(soften, s);
    }
    return Finish(out, 0.75f);
}

std::vector<float> MakePaddleKnock() {
    std::vector<float> out = Blank(0.18f);
    NoiseSource noise = MakeNoise(23);
    OnePole thud = MakeOnePole(1800.0f, Rate);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); i++) {
        float t = Time(i);
        // The pitch drops from about 385 Hz to 175 Hz with a 12 ms time constant.
        phase += 2.0f * Pi * (175.0f + 210.0f * Decay(t, 0.012f)) / Rate;
        // The overtone uses 2.7 times the running phase, so it follows the same glide. `phase`
        // must not be wrapped at 2 * Pi: with a factor that is not whole, each wrap would make the
        // overtone jump.
        float body =
            std::sin(phase) * Decay(t, 0.045f) + 0.4f * std::sin(2.7f * phase) * Decay(t, 0.018f);
        float knock = LowPass(thud, NextNoise(noise)) * Decay(t, 0.004f);
        out[i] = std::tanh(1.4f * (body + 0.8f * knock));
    }
    return Finish(out, 0.92f);
}

std::vector<float> MakeBrickClink() {
    std::vector<float> out = Blank(0.36f);
    // The first two partials, 1250 Hz and about 1266 Hz, beat against each other some 16 times a
    // second, which gives the metallic shimmer.
    static const float partials[][3] = {{1.0f, 1.0f, 0.11f},
                                        {1.013f, 0.5f, 0.09f},
                                        {2.32f, 0.6f, 0.07f},
                                        {4.25f, 0.4f, 0.045f},
                                        {6.63f, 0.25f, 0.025f}};
    AddPartials(out, 1250.0f, partials, 5, 0, 1.0f);
    AddClick(out, 37, 4000.0f, 0.002f, 0, 0.7f);
    return Finish(out, 0.92f);
}

std::vector<float> MakeBrickPop() {
    std::vector<float> out = Blank(0.2f);
    NoiseSource noise = MakeNoise(41);
    BandPass crack = MakeBandPass(1800.0f, 1.5f, Rate);
    OnePole crumbleTone = MakeOnePole(2500.0f, Rate);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); i++) {
        float t = Time(i);
        phase += 2.0f * Pi * (240.0f + 900.0f * Decay(t, 0.012f)) / Rate;
        float pop = std::sin(phase) * Decay(t, 0.03f);
        float burst = FilterBand(crack, NextNoise(noise)) * Decay(t, 0.018f);
        // Falling fragments: sparse grains of noise after the pop.
        float grain = (NextNoiseBits(noise) % 90 == 0) ? NextNoise(noise) : 0.0f;
        // The filter is fed on every sample, mostly with zero, so that each grain dies away
        // smoothly. At odds of 1 in 90 there are about 245 grains a second before the decay thins
        // them out.
        float crumble = LowPass(crumbleTone, grain * 4.0f) * Decay(t, 0.03f);
        out[i] = pop + 0.7f * burst + 0.4f * crumble;
    }
    return Finish(out, 0.92f);
}

std::vector<float> MakeGlassClink() {
    std::vector<float> out = Blank(0.42f);
    static const float partials[][3] = {
        {1.0f, 1.0f, 0.16f}, {1.5f, 0.45f, 0.10f}, {2.004f, 0.35f, 0.07f}, {2.997f, 0.2f, 0.04f}};
    AddPartials(out, 2637.0f, partials, 4, 0, 1.0f);
    // The second strike begins at sample 1433, since 0.065 * 22050 is 1433.25, while the first
    // still rings. Only the first strike gets a click.
    AddPartials(out, 2637.0f, partials, 4, static_cast<int>(0.065f * Rate), 0.55f);
    AddClick(out, 53, 6000.0f, 0.001f, 0, 0.5f);
    return Finish(out, 0.92f);
}

std::vector<float> MakePickupBlip() {
    std::vector<float> out = Blank(0.13f);
    OnePole smooth = MakeOnePole(7000.0f, Rate);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); i++) {
        float t = Time(i);
        bool second = t >= 0.045f;
        float local = second ? t - 0.045f : t;
        // One phase runs through both notes, so the step in pitch does not restart the wave. The
        // time since the step, `local`, only drives the decay.
        phase += 2.0f * Pi * (second ? 1975.5f : 1318.5f) / Rate;
        float square = std::sin(phase) >= 0.0f ? 1.0f : -1.0f;
        // The first note holds a flat 0.8; the second enters at 1.0 and decays, which accents it.
        float level = second ? Decay(local, 0.035f) : 0.8f;
        out[i] = LowPass(smooth, square * level);
    }
    return Finish(out, 0.92f);
}
