#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Bake {

constexpr float kSampleRate = 44100;  // Hz
constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// One channel of sound.
using Samples = std::vector<float>;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0F, decibels / 20);
}

/// The frequency ratio of an interval.
inline float FromSemitones(float semitones) {
    return std::exp2(semitones / 12);
}

/// The same numbers from -1 to 1 on every machine, so that a recipe always bakes to the same sound.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed * 2654435761U | 1) {}

    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(static_cast<std::int32_t>(state)) * 0x1p-31F;
    }

private:
    std::uint32_t state;
};

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    static constexpr float kFlat = 0.707F;  // the resonance that adds no peak

    Filter() = default;
    explicit Filter(float hertz) { Tune(hertz, kFlat); }

    void Tune(float hertz, float resonance) {
        gain = std::tan(std::fmin(hertz / kSampleRate, 0.45F) * kTau / 2);
        damping = 1 / resonance;
        scale = 1 / (1 + gain * (gain + damping));
    }

    float Low(float in) { return Step(in).low; }
    float Band(float in) { return Step(in).band; }
    float High(float in) { return Step(in).high; }

private:
    struct Taps {
        float low, band, high;
    };

    Taps Step(float in) {
        constexpr float kFloor = 1e-15F;  // keeps the state out of the slow denormal range
        const float band = scale * (bandState + gain * (in + kFloor - lowState));
        const float low = lowState + gain * band;
        bandState = 2 * band - bandState + kFloor;
        lowState = 2 * low - lowState;
        return {low, band * damping, in - damping * band - low};
    }

    float gain = 0, damping = 1, scale = 1;
    float bandState = 0, lowState = 0;
};

/// A channel that sounds are added to. A loop has a fixed length and wraps their tails to its start; a one-shot grows.
struct Track {
    Samples samples;
    bool loops = false;

    void Add(const Samples& sound, std::size_t start = 0, float level = 1) {
        if (!loops && samples.size() < start + sound.size()) samples.resize(start + sound.size());
        std::size_t at = loops ? start % samples.size() : start;
        for (const float sample : sound) {
            samples[at] += sample * level;
            if (++at == samples.size()) at = 0;
        }
    }
};

}  // namespace Bake
