#include "bake/sound/effects.h"

#include <algorithm>

namespace Bake {
namespace {

/// Runs a track through an effect that rings for `tail` seconds. A loop hears its own end first.
Samples Process(const Track& track, float tail, auto effect) {
    Samples out = track.samples;
    const std::size_t size = out.size();
    if (track.loops) {
        for (std::size_t back = SampleCount(tail); back > 0; --back) effect(out[(size - back % size) % size]);
    } else {
        out.resize(size + SampleCount(tail));
    }
    for (float& sample : out) sample = effect(sample);
    return out;
}

/// A delay line that feeds back into itself, losing some treble on each round.
class Delay {
public:
    Delay(std::size_t samples, float feedback, float dulling)
        : line(samples + 1), feedback(feedback), dulling(dulling) {}

    float Next(float in) {
        constexpr float kFloor = 1e-15F;  // keeps the line out of the slow denormal range
        const float out = line[at];
        dulled = out + (dulled - out) * dulling;
        line[at] = in + dulled * feedback + kFloor;
        if (++at == line.size()) at = 0;
        return out;
    }

    /// Smears in time without colouring.
    float Diffuse(float in) { return Next(in) * (1 - feedback * feedback) - in * feedback; }

private:
    Samples line;
    float feedback, dulling;
    float dulled = 0;
    std::size_t at = 0;
};

}  // namespace

void AddEcho(Track& track, float seconds, float feedback) {
    if (seconds <= 0 || feedback <= 0) return;
    const float repeats = std::ceil(std::log(FromDecibels(-60)) / std::log(feedback));
    Delay delay(SampleCount(seconds), feedback, 0.55F);
    track.samples = Process(track, seconds * repeats, [&](float in) { return in + feedback * delay.Next(in); });
}

Samples Reverberate(const Track& track, int side) {
    constexpr float kTail = 1.5F;  // seconds
    const int offset = side * 29;
    // The lengths are primes, so that no two walls ring at one pitch.
    std::vector<Delay> walls, diffusers;
    for (const int length : {1087, 1213, 1327, 1451, 1571, 1699}) walls.emplace_back(length + offset, 0.8F, 0.35F);
    for (const int length : {547, 373, 211}) diffusers.emplace_back(length + offset, 0.6F, 0.0F);
    Filter lowCut(220);
    return Process(track, kTail, [&](float in) {
        in = lowCut.High(in) / 4;
        float sum = 0;
        for (Delay& wall : walls) sum += wall.Next(in);
        for (Delay& diffuser : diffusers) sum = diffuser.Diffuse(sum);
        return sum;
    });
}

void Soften(Track& track) {
    Filter lowCut(35), highCut(10000);
    track.samples = Process(track, 0.1F, [&](float in) { return highCut.Low(lowCut.High(in)); });
}

float Loudness(const Samples& samples) {
    Filter body(90), presence(1500);
    Samples window(SampleCount(0.1));
    double energy = 0, most = 0;
    std::size_t at = 0;
    for (const float sample : samples) {
        const float heard = body.High(sample) + 0.6F * presence.High(sample);
        energy += static_cast<double>(heard * heard) - window[at];
        window[at] = heard * heard;
        if (++at == window.size()) at = 0;
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window.size())));
}

}  // namespace Bake
