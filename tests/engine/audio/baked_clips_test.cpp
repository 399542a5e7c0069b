#include <gtest/gtest.h>

#include <numeric>

#include "engine/audio/audio_clip.h"
#include "engine/audio/measure.h"
#include "engine/core/application.h"

namespace {

using namespace Engine;

float LoudestTenthInDecibels(std::vector<float> samples, int sampleRate) {
    const std::size_t window = sampleRate / 10;
    samples.resize(samples.size() + window);
    float loudest = 0;
    for (std::size_t at = 0; at + window <= samples.size(); at += window / 2) {
        loudest = std::max(loudest, Rms(std::span(samples).subspan(at, window)));
    }
    return 20 * std::log10(loudest);
}

void ExpectFitToHear(const std::vector<float>& samples, int sampleRate) {
    EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.9f) << "it clips";
    EXPECT_NEAR(std::reduce(samples.begin(), samples.end(), 0.0) / std::ssize(samples), 0, 0.01) << "it is off centre";
    EXPECT_NEAR(LoudestTenthInDecibels(samples, sampleRate), -25, 20);

    // A loop runs on into its start, and a one-shot is silent at both ends: neither jumps there.
    constexpr std::size_t kNearby = 200;
    const float usual =
        std::max(LargestStep(std::span(samples).first(kNearby)), LargestStep(std::span(samples).last(kNearby)));
    EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5f * usual + 1e-3f) << "it jumps";
}

TEST(BakedClips, AreAllAudibleEvenAndSeamless) {
    int clips = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(AssetFolder())) {
        if (file.path().extension() != ".wav") continue;
        const AudioClipPtr clip = LoadClip(file.path().lexically_relative(AssetFolder()).replace_extension().string());
        SCOPED_TRACE(clip->name);
        const std::vector<std::int16_t> samples = clip->ReadSamples();
        for (int channel = 0; channel < clip->channels; ++channel) {
            ExpectFitToHear(ChannelOf(samples, channel, clip->channels, 1.0f / INT16_MAX), clip->sampleRate);
        }
        ++clips;
    }
    EXPECT_GT(clips, 0);
}

}  // namespace
