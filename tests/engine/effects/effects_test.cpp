/*
 * Checks particle systems and trails by their live particles and by the bounds they submit for
 * drawing. Effects are spawned from JSON or played by name, time is run on, and counts or bounds
 * are compared with values worked out from rate, life and speed. No renderer is involved: a draw
 * list is filled and inspected directly.
 */
#include "engine/effects/particle_system.h"
#include "engine/effects/ribbons.h"
#include "support/engine_test.h"

namespace {

using EffectsTest = EngineTest;

// Gives the bounds of the first blended entry only, or empty bounds when nothing was submitted.
Bounds Drawn(Drawable& drawable) {
    const View view{.position = {0, 5, -20}};
    DrawList list(view, Environment{});
    drawable.Submit(view, list);
    return list.Blended().empty() ? Bounds{} : list.Blended().front().bounds;
}

TEST_F(EffectsTest, RateAndBurstsEmitUntilStoppedWithoutTouchingTheGamesChance) {
    Random::Seed(7);
    const float expected = Random::Value();
    Random::Seed(7);
    auto& system =
        SpawnJson(R"({"particles": {"rate": 10, "bursts": [[0, 5], [0.5, 2]], "life": 3}})").Require<ParticleSystem>();
    Run(1.25f);
    // A rate of 10 gives 12 whole particles in 1.25 seconds. The bursts add 5 and 2, and the first
    // burst has come round again for 5 more.
    EXPECT_EQ(system.Particles().size(), 12u + 5 + 2 + 5);
    system.Stop();
    Run(1);
    EXPECT_EQ(system.Particles().size(), 24u);
    // The youngest particle dates from 1.25 seconds at the latest and lives for 3, so by 4.35 all
    // are gone.
    Run(2.1f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(EffectsTest, LayersWaitForTheirParentAndOnlyLocalParticlesFollowIt) {
    Object& effect = SpawnJson(R"({"scale": 2, "particles": {"playOnEnable": false, "burst": 1, "angle": 0, "life": 5},
        "children": [{"particles": {"burst": 1, "speed": 0, "life": 5, "local": true}}]})");
    auto &system = effect.Require<ParticleSystem>(), &layer = effect.Child(0).Require<ParticleSystem>();
    Frames(5);
    EXPECT_FALSE(system.IsPlaying());
    system.Play();
    Frames(61);
    effect.SetPosition({3, 0, 0});
    // No frame passes after the move, so the local layer's shift comes from its transform at the
    // time of submitting.
    EXPECT_TRUE(Near(Drawn(system).Center(), {0, 2, 0}));
    EXPECT_TRUE(Near(Drawn(layer).Center(), {3, 0, 0}));
}

TEST_F(EffectsTest, EverySharedEffectPlaysAndRemovesItself) {
    for (const std::string name : {"confetti", "poof", "smoke", "sparkle", "twinkle", "sparks", "dust", "splash",
                                   "speed_lines", "flame", "explosion"}) {
        const Ref<ParticleSystem> effect = PlayEffect("effects/" + name, kZero);
        Run(0.3f);
        EXPECT_FALSE(effect->Particles().empty()) << name;
        Run(6);
        EXPECT_FALSE(effect) << name;
    }
}

TEST_F(EffectsTest, ATrailCoversTheRecentWayAndThenGoes) {
    auto& trail = SpawnJson(R"({"trail": {"time": 0.5, "width": 1, "flat": true}})").Require<Trail>();
    for (int frame = 0; frame < 60; ++frame) {
        trail.Self().Translate({0, 0, 0.1f});
        Frames(1);
    }
    // Sixty frames of 0.1 end at z = 6, and half a second of trail reaches back 30 frames, or 3
    // units.
    EXPECT_TRUE(Near(Drawn(trail).min, {-0.5f, 0, 3}, 0.25f));
    EXPECT_TRUE(Near(Drawn(trail).max, {0.5f, 0, 6}));
    trail.emitting = false;
    Run(0.6f);
    EXPECT_TRUE(Drawn(trail).IsEmpty());
}

}  // namespace
