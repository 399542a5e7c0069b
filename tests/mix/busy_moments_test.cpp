// The mix as a player hears it: the busiest moments of play, rendered by the loopback device, stay clear of clipping.

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/audio/measure.h"
#include "support/game/game_test.h"

namespace {

using namespace Engine;

struct Moment {
    const char* scene;
    float seconds;  ///< Of play by the scene's pilot, long enough to reach its busiest part.
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.scene;
}

class BusyMoment : public GameTest, public testing::WithParamInterface<Moment> {
protected:
    BusyMoment() { Audio::OpenLoopback(); }
    ~BusyMoment() override { Audio::CloseDevice(); }
};

TEST_P(BusyMoment, NeverClipsAndIsHeard) {
    const Moment moment = GetParam();
    Playtest::Driver& game = Start(moment.scene);
    std::vector<float> mix;
    game.frameWrapper = [&](const auto& step) {
        step();
        std::ranges::copy(Audio::RenderLoopback(Playtest::Driver::kFrame), std::back_inserter(mix));
    };
    try {
        Playtest::Autoplay(game, moment.seconds);
    } catch (const Playtest::Failure&) {
        // A lost level sounds as busy as a won one; only the sound is judged here.
    }
    const float heard = static_cast<float>(mix.size()) / (2 * 44100);  // seconds, of the loopback's two channels
    ASSERT_GT(heard, 10) << "the pilot never reached the busy part";

    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    // Loudness over half seconds of both channels, so that the music between the effects counts too. The music
    // comes in once it has loaded and goes with the end panel, so only the loudest stretch is judged.
    const std::size_t window = 44100;
    float loudest = 0;
    for (std::size_t at = 0; at + window <= mix.size(); at += window) {
        loudest = std::max(loudest, Rms(std::span(mix).subspan(at, window)));
    }
    RecordProperty("seconds", fmt::format("{:.0f}", heard));
    RecordProperty("peak_dbfs", fmt::format("{:.1f}", 20 * std::log10(peak)));
    RecordProperty("loudest_half_second_db", fmt::format("{:.1f}", 20 * std::log10(loudest)));
    EXPECT_LT(peak, 0.9f) << "the mix clips";
    EXPECT_GT(20 * std::log10(loudest), -30) << "the busiest moment is too quiet";
}

INSTANTIATE_TEST_SUITE_P(, BusyMoment,
                         testing::Values(Moment{"JandorScene", 90}, Moment{"CarAttack", 60}, Moment{"TankBrawl", 60},
                                         Moment{"Restore_Jandor", 120}, Moment{"ScribbleClimb", 120}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
