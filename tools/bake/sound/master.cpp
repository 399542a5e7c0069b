/*
 * Finishes rendered channels and writes them as WAV bytes. Master softens each channel and trims a
 * one-shot's tail before it measures peak and loudness, so that the gain fits what will be heard.
 * One gain serves every channel, which keeps the balance between the sides. EncodeWav expects the
 * result of Master, whose ceiling keeps the samples inside 16 bits.
 */
#include "bake/sound/master.h"

#include <algorithm>
#include <stdexcept>

#include "bake/sound/effects.h"

namespace Bake {
namespace {

constexpr float kCeiling = 0.84F;     // of full scale: room for the overshoot of resampling
constexpr float kInaudible = 0.004F;  // of the peak
constexpr float kFadeOut = 0.01F;     // seconds

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void TrimTail(Samples& samples) {
    const float floor = Peak(samples) * kInaudible;
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [&](float x) { return std::abs(x) > floor; });
    const std::size_t fade = SampleCount(kFadeOut);
    // If sample 999 is the last audible one, the length becomes 1000 + 441, and only the added 441
    // samples are faded. A silent channel becomes 441 zeros, so the loop stays in range.
    samples.resize(samples.rend() - last + fade);
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void Put(std::string& bytes, std::size_t value, int size) {
    // Lowest byte first, as WAV wants. A negative sample wraps in std::size_t, and its low two
    // bytes are still right: -1 gives FF FF.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

std::vector<Track> Master(std::vector<Track> channels, float loudness) {
    float peak = 0, heard = 0;
    for (Track& channel : channels) {
        Soften(channel);
        if (!channel.loops) TrimTail(channel.samples);
        peak = std::max(peak, Peak(channel.samples));
        heard = std::max(heard, Loudness(channel.samples));
    }
    if (!(peak > 1e-4F)) throw std::runtime_error("the sound is silent");
    // For a target of -15 dB (0.178), a loudness of 0.1 asks for a gain of 1.78, but a peak of 0.6
    // allows only 0.84 / 0.6 = 1.4.
    const float gain = std::min(FromDecibels(loudness) / heard, kCeiling / peak);
    for (Track& channel : channels) {
        for (float& sample : channel.samples) sample *= gain;
    }
    return channels;
}

std::string EncodeWav(const std::vector<Track>& channels) {
    const std::size_t frames = channels[0].samples.size();
    const std::size_t frameSize = channels.size() * 2;
    std::string bytes = "RIFF";
    Put(bytes, 36 + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);  // the size of this chunk
    Put(bytes, 1, 2);   // whole-number samples
    Put(bytes, channels.size(), 2);
    Put(bytes, SampleCount(1), 4);
    Put(bytes, SampleCount(1) * frameSize, 4);
    Put(bytes, frameSize, 2);
    Put(bytes, 16, 2);  // bits a sample
    bytes += "data";
    Put(bytes, frames * frameSize, 4);
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Track& channel : channels) Put(bytes, std::lrint(channel.samples[i] * INT16_MAX), 2);
    }
    return bytes;
}

}  // namespace Bake
