/*
 * Tests the sound baking from its text form onwards: layers and songs are written as inline JSON,
 * read, and judged by numbers rather than by ear. The synthesis tests look at the rendered
 * samples, one by the amplitude at chosen frequencies, the other by how the end joins the start.
 * The score test reads a small song and checks its bars, steps and chords.
 */
#include <gmock/gmock.h>

#include <complex>
#include <nlohmann/json.hpp>

#include "bake/sound/layer.h"
#include "bake/sound/score.h"

namespace {

using namespace Bake;
using testing::ElementsAre;

Layer LayerOf(const std::string& text) {
    const Json json = Json::parse(text);
    Fields fields(json);
    return ReadLayer(fields);
}

/// The amplitude of one frequency.
double Strength(const Samples& samples, double hertz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * std::polar(1.0, kTau * hertz * static_cast<double>(i) / kSampleRate);
    }
    // A real tone splits evenly between its positive and negative frequency, and the sum sees only
    // one of them, hence the factor of two. Taking the absolute value makes the phase irrelevant.
    return 2 * std::abs(sum) / static_cast<double>(samples.size());
}

TEST(Synthesis, ASawIsInTuneAndItsOvertonesDoNotFoldBack) {
    const Samples saw = RenderNote(LayerOf(R"({"wave": "saw", "sustain": 1})"), {Frequency(ParseNote("A6")), 1});
    EXPECT_GT(Strength(saw, 1760), 0.5);
    // The 24th overtone of a plain ramp would fold back to here, at 0.027.
    EXPECT_LT(Strength(saw, 44100 - 24 * 1760), 0.001);
}

TEST(Synthesis, ADroneOfOddFrequenciesEndsWhereItStarts) {
    const Samples drone = RenderDrone(
        LayerOf(R"({"pitch": 101.3, "detune": 20, "vibrato": [2.3, 1], "tremolo": [3.7, 0.5], "lowpass": 150})"),
        {.seconds = 0.77F});
    // The last two samples are extended in a straight line: after 0.2 and 0.3 the first should be
    // near 0.4, or a loop would jump at the join.
    const float expected = 2 * drone.back() - drone[drone.size() - 2];
    EXPECT_NEAR(drone.front(), expected, 1e-3F);
}

TEST(Score, SectionsInheritPatternsRepeatAndChordsShareABar) {
    const Json song = Json::parse(R"({"order": "a b", "sections": {
        "a": {"chords": "C", "bass": "walk", "kick": "x..."},
        "b": {"like": "a", "chords": "Am F,G7", "kick": null}}})");
    Fields fields(song);
    const Score score = ReadScore(fields, {{"walk", "1 - 3 ."}});
    // One bar from a and two from b: a space begins a new bar, while a comma splits one, here
    // between F and G7.
    EXPECT_EQ(score.bars, 3);
    // The null takes the inherited kick out of b, so only the single hit in a is left.
    EXPECT_EQ(score.parts.at("kick").size(), 1U);

    const std::vector<ScoreStep>& bass = score.parts.at("bass");
    // The dash holds the 1 and the dot is silent, so the pattern gives two notes a bar, six in
    // three bars.
    ASSERT_EQ(bass.size(), 6U);
    EXPECT_EQ(bass[2].step.start, 1);
    EXPECT_EQ(bass[2].step.length, 0.5);
    EXPECT_EQ(bass[3].chord.Degree(3, ParseNote("E2")), ParseNote("C3"));
    EXPECT_THAT(bass[5].chord.Voicing(ParseNote("C4")),
                ElementsAre(ParseNote("G4"), ParseNote("B4"), ParseNote("D4"), ParseNote("F4")));
}

}  // namespace
