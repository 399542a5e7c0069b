#include <gtest/gtest.h>

#include <map>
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
    EXPECT_GT(LoudestTenthInDecibels(samples, sampleRate), -40) << "it is all but silent";

    // A loop runs on into its start, and a one-shot is silent at both ends: neither jumps there.
    constexpr std::size_t kNearby = 200;
    const float usual =
        std::max(LargestStep(std::span(samples).first(kNearby)), LargestStep(std::span(samples).last(kNearby)));
    EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5f * usual + 1e-3f) << "it jumps";
}

/// The kinds of clip that the mix levels alike.
enum class Kind { Effect, Loop, Music };

float Median(std::vector<float> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

TEST(BakedClips, AreAllAudibleEvenAndSeamless) {
    std::map<Kind, std::map<std::string, float>> loudness;  // dB, of the loudest tenth of a second
    for (const auto& file : std::filesystem::recursive_directory_iterator(AssetFolder())) {
        if (file.path().extension() != ".wav" && file.path().extension() != ".ogg") continue;
        const AudioClipPtr clip = LoadClip(file.path().lexically_relative(AssetFolder()).replace_extension().string());
        SCOPED_TRACE(clip->name);
        const std::vector<std::int16_t> samples = clip->ReadSamples();
        float loudest = -100;
        for (int channel = 0; channel < clip->channels; ++channel) {
            const std::vector<float> heard = ChannelOf(samples, channel, clip->channels, 1.0f / INT16_MAX);
            ExpectFitToHear(heard, clip->sampleRate);
            loudest = std::max(loudest, LoudestTenthInDecibels(heard, clip->sampleRate));
        }
        // The tones of the tests are no part of the game's mix. The baker fades every one-shot out to nothing,
        // while a loop runs on into its start.
        if (clip->name.starts_with("tests/")) continue;
        const Kind kind = clip->name.starts_with("music/") ? Kind::Music
                          : samples.back() != 0            ? Kind::Loop
                                                           : Kind::Effect;
        loudness[kind][clip->name] = loudest;
    }
    ASSERT_EQ(loudness.size(), 3u) << "effects, loops and music";

    // Within a kind, a recipe's gain may set a clip apart, but never so far that it is lost or drowns the rest.
    const std::map<Kind, float> spread = {{Kind::Effect, 10}, {Kind::Loop, 4}, {Kind::Music, 1.5f}};  // dB
    std::map<Kind, float> middle;
    for (const auto& [kind, clips] : loudness) {
        std::vector<float> levels;
        for (const auto& [name, level] : clips) levels.push_back(level);
        middle[kind] = Median(levels);
        for (const auto& [name, level] : clips) {
            EXPECT_NEAR(level, middle[kind], spread.at(kind)) << name << " stands out of its kind";
        }
    }
    // Music lies a set amount under the effects, and no effect sinks beneath it.
    EXPECT_NEAR(middle[Kind::Effect] - middle[Kind::Music], 7, 2);
    for (const auto& [name, level] : loudness[Kind::Effect]) {
        EXPECT_GE(level, middle[Kind::Music]) << name << " is lost under the music";
    }
}

}  // namespace
