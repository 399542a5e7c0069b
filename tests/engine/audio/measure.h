#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

/// One channel of interleaved samples.
template <class T>
std::vector<float> ChannelOf(const std::vector<T>& samples, int channel, int channels, float scale = 1) {
    std::vector<float> picked;
    for (std::size_t i = channel; i < samples.size(); i += channels) picked.push_back(samples[i] * scale);
    return picked;
}

inline float Rms(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

/// The greatest change from one sample to the next: a click stands out in it.
inline float LargestStep(std::span<const float> samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}
