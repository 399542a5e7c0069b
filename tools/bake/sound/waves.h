#pragma once

#include <string_view>
#include <vector>

namespace Bake {

enum class WaveShape { Sine, Saw, Square, Pulse, WhiteNoise, PinkNoise, BrownNoise };

/// One of the tones that a wave is made of.
struct Overtone {
    float ratio = 1;  // to the pitch
    float level = 1;
    float fade = 0;  // per second; the overtones of struck things die first
};

struct Wave {
    std::string_view name;
    WaveShape shape;
    std::vector<Overtone> overtones;  // none in a noise
};

/// Throws when no wave has this name.
const Wave& FindWave(std::string_view name);

/// A pitched shape at `phase` (in cycles). Its edges are rounded over one sample's `step`, against aliasing.
float Oscillate(WaveShape shape, double phase, double step);

}  // namespace Bake
