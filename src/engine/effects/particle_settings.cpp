/*
 * Reads the settings of a particle system, with ranges and bursts given as pairs. The order
 * matters where one setting supplies the default of another or replaces it.
 */
#include "engine/effects/particle_settings.h"

#include "engine/shapes/shapes.h"

namespace Engine {

void ParticleSettings::Bind(Binder& settings) {
    settings.Value("duration", duration);
    // RunEmitter takes the duration off its clock until less than one is left, which with 0 would
    // never end for a looping system.
    if (duration <= 0) settings.Take("duration").Fail("expected a time above 0");
    settings.Value("rate", rate);
    // A steady rate loops unless "loop" says otherwise; a system with bursts alone plays once.
    loop = rate > 0;
    settings.Value("loop", loop);
    settings.Value("playOnEnable", playOnEnable);
    settings.Value("destroyWhenDone", destroyWhenDone);
    settings.Value("bursts", bursts);
    // Added to whatever "bursts" holds, at the start of the cycle.
    if (const Data count = settings.Take("burst")) bursts.push_back({0, count.As<int>()});
    settings.Value("limit", limit);

    using enum EmitterShape;
    settings.Choice("shape", shape, {{"cone", Cone}, {"sphere", Sphere}, {"dome", Dome}, {"ring", Ring}, {"box", Box}});
    settings.Value("radius", radius);
    settings.Value("angle", angle);
    settings.Value("box", box);

    settings.Value("life", life);
    settings.Value("speed", speed);
    settings.Value("size", size);
    settings.Value("rotation", rotation);
    settings.Value("spin", spin);
    settings.Value("gravity", gravity);
    settings.Value("drag", drag);
    settings.Value("local", local);

    using enum ParticleForm;
    settings.Choice("form", form, {{"billboard", Billboard}, {"streak", Streak}, {"flat", Flat}, {"flake", Flake}});
    settings.Value("aspect", aspect);
    settings.Value("stretch", stretch);
    settings.Value("colors", colors);
    if (const Data shapes = settings.Take("shapes")) {
        // Overrides "form", which has no name for this one.
        form = Mesh;
        mesh = ShapesMesh(shapes);
        // Replaces the whole material, so it must come before the look is bound, or the texture,
        // order and blend read there would be lost.
        look.material = {.receivesShadows = false};
    }
    look.Bind(settings);
}

void Read(const Data& data, ValueRange& range) {
    const auto ends = data.As<Vec2>();
    range = {ends.x, ends.y};
}

void Read(const Data& data, Burst& burst) {
    const auto pair = data.As<Vec2>();
    burst = {pair.x, static_cast<int>(pair.y)};
}

}  // namespace Engine
