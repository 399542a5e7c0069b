/*
 * Keeps the table of named waves and computes the value of a pitched shape at a given phase.
 * Square and pulse are differences of two sawtooths, so Saw is the one place where edges are
 * rounded.
 */
#include "bake/sound/waves.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "bake/sound/samples.h"

namespace Bake {
namespace {

/// A band-limited sawtooth: the plain ramp with a polynomial in place of its drop.
float Saw(double phase, double step) {
    phase -= std::floor(phase);
    double value = 2 * phase - 1;
    // Both corrections bring the ramp to 0 where it wraps, so its two ends meet. With a step of
    // 0.1, phase 0.05 gives -0.9 + 0.25 = -0.65.
    if (phase < step) value += (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) value -= (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return static_cast<float>(value);
}

}  // namespace

const Wave& FindWave(std::string_view name) {
    using enum WaveShape;
    // Static, so the returned reference stays valid. A list of {{}} is one plain overtone, while
    // {} is none, which marks a noise for the voice.
    static const Wave kWaves[] = {
        {"sine", Sine, {{}}},
        {"triangle", Sine, {{1, 0.85F}, {3, -0.095F}, {5, 0.034F}, {7, -0.017F}}},
        {"organ", Sine, {{1, 0.7F}, {2, 0.4F}, {3, 0.25F}, {4, 0.12F}}},
        {"saw", Saw, {{}}},
        {"square", Square, {{1, 0.7F}}},
        {"pulse", Pulse, {{1, 0.7F}}},
        {"pluck", Sine, {{1, 0.7F}, {2, 0.45F, 3}, {3, 0.3F, 7}, {4, 0.2F, 12}, {5, 0.1F, 20}, {6, 0.07F, 30}}},
        {"marimba", Sine, {{1, 0.9F}, {4, 0.3F, 22}, {9.9F, 0.07F, 70}}},
        {"bell", Sine, {{1, 0.8F}, {2, 0.25F, 4}, {3.01F, 0.14F, 9}, {5.4F, 0.07F, 25}}},
        {"wood", Sine, {{1, 0.8F}, {2.57F, 0.4F, 50}, {4.2F, 0.2F, 90}}},
        {"metal", Sine, {{1, 0.6F}, {1.59F, 0.4F, 3}, {2.32F, 0.35F, 7}, {3.17F, 0.22F, 12}, {4.61F, 0.12F, 22}}},
        {"noise", WhiteNoise, {}},
        {"pink", PinkNoise, {}},
        {"brown", BrownNoise, {}},
    };
    const Wave* wave = std::ranges::find(kWaves, name, &Wave::name);
    if (wave == std::end(kWaves)) throw std::runtime_error("unknown wave \"" + std::string(name) + "\"");
    return *wave;
}

float Oscillate(WaveShape shape, double phase, double step) {
    switch (shape) {
        case WaveShape::Saw:
            return Saw(phase + 0.5, step);
        case WaveShape::Square:
            // The ramps cancel and leave two levels: -1 in the first half of the cycle, 1 in the
            // second.
            return Saw(phase, step) - Saw(phase + 0.5, step);
        case WaveShape::Pulse:
            // A quarter cycle apart, the levels are -0.5 for three quarters of the cycle and 1.5
            // for the rest, which averages 0.
            return Saw(phase, step) - Saw(phase + 0.25, step);
        default:
            return std::sin(kTau * static_cast<float>(phase));
    }
}

}  // namespace Bake
