// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Instruments are built additively from whole cycles, so every loop joins without a click and
// every note table pitch plays in tune with the others.
#include "tune_instruments.h"

#include <algorithm>
#include <cmath>

#include "synth.h"

namespace {

// The Amiga plays period p at 3546895 / p samples per second; C-3 is period 214.
constexpr float DrumRate = 3546895.0f / 214.0f;

// One sample of a sum of sine harmonics: amps[k - 1] for harmonic k, at phase `cycles` (in
// whole cycles of the fundamental).
float Harmonics(const std::vector<float>& amps, double cycles) {
    float sum = 0.0f;
    for (size_t k = 1; k <= amps.size(); k++) {
        sum +=
            amps[k - 1] *
            static_cast<float>(std::sin(2.0 * 3.141592653589793 * static_cast<double>(k) * cycles));
    }
    return sum;
}

std::vector<float> SawAmps(int count, float brightness) {
    std::vector<float> amps;
    for (int k = 1; k <= count; k++) {
        amps.push_back(std::exp(static_cast<float>(-(k - 1)) / brightness) / static_cast<float>(k));
    }
    return amps;
}

std::vector<float> PulseAmps(int count, float duty, float brightness) {
    std::vector<float> amps;
    for (int k = 1; k <= count; k++) {
        amps.push_back(std::sin(Pi * static_cast<float>(k) * duty) *
                       std::exp(static_cast<float>(-(k - 1)) / brightness) / static_cast<float>(k));
    }
    return amps;
}

ModSample ToSample(const char* name, const std::vector<float>& wave, int volume, int loopStart,
                   int loopLength) {
    float peak = 0.0f;
    for (float s : wave) {
        peak = std::max(peak, std::fabs(s));
    }
    ModSample sample{name, {}, volume, loopStart, loopLength};
    for (float s : wave) {
        long value = std::lround(s / peak * 127.0f);
        sample.Data.push_back(static_cast<int8_t>(std::clamp(value, -128L, 127L)));
    }
    if (sample.Data.size() % 2) {
        sample.Data.push_back(0);
    }
    if (loopLength == 0) {
        sample.Data[0] = sample.Data[1] = 0; // the word an unlooped sample idles on
    }
    return sample;
}

ModSample MakeKick() {
    std::vector<float> wave(static_cast<size_t>(0.3f * DrumRate));
    double phase = 0.0;
    for (size_t i = 0; i < wave.size(); i++) {
        float t = static_cast<float>(i) / DrumRate;
        phase += (45.0 + 125.0 * Decay(t, 0.03f)) / DrumRate;
        float body = std::sin(2.0f * Pi * static_cast<float>(phase)) * Decay(t, 0.16f);
        float click = (t < 0.003f ? 1.0f - t / 0.003f : 0.0f) * 0.5f;
        wave[i] = std::tanh(1.8f * (body + click));
    }
    FadeEdges(wave, 0, 200);
    return ToSample("kick", wave, 64, 0, 0);
}

ModSample MakeSnare() {
    std::vector<float> wave(static_cast<size_t>(0.22f * DrumRate));
    NoiseSource noise = MakeNoise(1201);
    OnePole bright = MakeOnePole(900.0f, DrumRate);
    for (size_t i = 0; i < wave.size(); i++) {
        float t = static_cast<float>(i) / DrumRate;
        float tone = (std::sin(2.0f * Pi * 185.0f * t) + 0.5f * std::sin(2.0f * Pi * 330.0f * t)) *
                     Decay(t, 0.045f);
        float rattle = HighPass(bright, NextNoise(noise)) * Decay(t, 0.07f);
        wave[i] = std::tanh(1.5f * (0.7f * tone + rattle));
    }
    FadeEdges(wave, 0, 200);
    return ToSample("snare", wave, 58, 0, 0);
}

ModSample MakeHat(const char* name, float seconds, float tau, int volume, uint32_t seed) {
    std::vector<float> wave(static_cast<size_t>(seconds * DrumRate));
    NoiseSource noise = MakeNoise(seed);
    OnePole low = MakeOnePole(5000.0f, DrumRate);
    for (size_t i = 0; i < wave.size(); i++) {
        float t = static_cast<float>(i) / DrumRate;
        // Square partials at inharmonic ratios give the metal; noise gives the hiss.
        float metal = 0.0f;
        for (float f : {3100.0f, 4530.0f, 5870.0f, 7210.0f}) {
            metal += std::sin(2.0f * Pi * f * t) >= 0.0f ? 0.25f : -0.25f;
        }
        wave[i] = HighPass(low, 0.6f * NextNoise(noise) + 0.4f * metal) * Decay(t, tau);
    }
    FadeEdges(wave, 0, 64);
    return ToSample(name, wave, volume, 0, 0);
}

// A plucked bass: a saw whose brightness and level fall over the first cycles, then one
// steady cycle loops.
ModSample MakeBass() {
    constexpr int cycleLength = 64, pluckCycles = 40;
    std::vector<float> wave;
    for (int c = 0; c <= pluckCycles; c++) {
        float brightness = 2.2f + 12.0f * Decay(static_cast<float>(c), 7.0f);
        float level = 0.6f + 0.4f * Decay(static_cast<float>(c), 6.0f);
        std::vector<float> amps = SawAmps(24, brightness);
        amps[0] += 0.35f; // extra weight on the fundamental
        for (int i = 0; i < cycleLength; i++) {
            wave.push_back(level * Harmonics(amps, static_cast<double>(i) / cycleLength));
        }
    }
    return ToSample("bass", wave, 48, pluckCycles * cycleLength, cycleLength);
}

// Square plus a saw detuned by one cycle per loop: a lead that shimmers slowly.
ModSample MakeLead() {
    constexpr int cycleLength = 32, attackCycles = 8, loopCycles = 64;
    std::vector<float> square = PulseAmps(15, 0.5f, 9.0f), saw = SawAmps(15, 7.0f);
    std::vector<float> wave;
    for (int i = 0; i < (attackCycles + loopCycles) * cycleLength; i++) {
        double cycles = static_cast<double>(i) / cycleLength;
        double detuned = cycles * (loopCycles + 1) / loopCycles;
        float level =
            i < attackCycles * cycleLength
                ? 0.8f + 0.2f * (1.0f - static_cast<float>(i) / (attackCycles * cycleLength))
                : 0.8f;
        wave.push_back(level * (Harmonics(square, cycles) + 0.6f * Harmonics(saw, detuned)));
    }
    return ToSample("lead", wave, 56, attackCycles * cycleLength, loopCycles * cycleLength);
}

// A thin pulse that decays to a quiet sustain: the chord arpeggios.
ModSample MakeArp() {
    constexpr int cycleLength = 32, decayCycles = 28;
    std::vector<float> amps = PulseAmps(15, 0.25f, 12.0f);
    std::vector<float> wave;
    for (int c = 0; c <= decayCycles; c++) {
        float level = 0.4f + 0.6f * Decay(static_cast<float>(c), 8.0f);
        for (int i = 0; i < cycleLength; i++) {
            wave.push_back(level * Harmonics(amps, static_cast<double>(i) / cycleLength));
        }
    }
    return ToSample("arp", wave, 32, decayCycles * cycleLength, cycleLength);
}

// A soft, slowly swelling chorus of two mellow saws.
ModSample MakePad() {
    constexpr int cycleLength = 32, swellCycles = 48, loopCycles = 48;
    std::vector<float> amps = SawAmps(12, 2.5f);
    std::vector<float> wave;
    for (int i = 0; i < (swellCycles + loopCycles) * cycleLength; i++) {
        double cycles = static_cast<double>(i) / cycleLength;
        double detuned = cycles * (loopCycles - 1) / loopCycles;
        float swell = std::min(1.0f, 0.15f + static_cast<float>(i) / (swellCycles * cycleLength));
        wave.push_back(swell * (Harmonics(amps, cycles) + Harmonics(amps, detuned)));
    }
    return ToSample("pad", wave, 34, swellCycles * cycleLength, loopCycles * cycleLength);
}

} // namespace

int LowestMidiNote(TuneSample sample) {
    return sample == SampleBass ? 36 : 48;
}

void MakeTuneSamples(ModSong& song) {
    for (ModSample& slot : song.Samples) {
        slot = ModSample{"", {}, 0, 0, 0};
    }
    song.Samples[SampleKick - 1] = MakeKick();
    song.Samples[SampleSnare - 1] = MakeSnare();
    song.Samples[SampleHatClosed - 1] = MakeHat("closed hat", 0.06f, 0.014f, 40, 1301);
    song.Samples[SampleHatOpen - 1] = MakeHat("open hat", 0.25f, 0.07f, 34, 1409);
    song.Samples[SampleBass - 1] = MakeBass();
    song.Samples[SampleLead - 1] = MakeLead();
    song.Samples[SampleArp - 1] = MakeArp();
    song.Samples[SamplePad - 1] = MakePad();
}
