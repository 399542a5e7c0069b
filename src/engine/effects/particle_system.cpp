/*
 * Launches, moves and ages the particles of an emitter. Each late frame first advances those in
 * the air and drops the spent ones, and then RunEmitter launches new ones by rate and by bursts.
 * Every launch goes through Launch, which draws the starting values and keeps to the limit. Play,
 * Stop, Clear and IsPlaying also reach the layers on child objects, while Emit concerns one
 * system. Positions and velocities are in the world, or in the emitter's space if `local` is set.
 */
#include "engine/effects/particle_system.h"

#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/effects/ribbons.h"

namespace Engine {
namespace {

/// Apart from the game's, so that no change to an effect can change how a game goes.
Generator& Chance() {
    static Generator chance = Random::NewGenerator("particles");
    return chance;
}

/// A particle's place and direction in the emitter's space.
Ray DrawStart(const ParticleSettings& settings) {
    Generator& chance = Chance();
    const Vec3 outward = AngleAxis(chance.Range(0.0f, 360.0f), kUp) * kForward;
    // A direction so many degrees away from +y: 0 gives straight up and 90 gives `outward` itself.
    const auto leaning = [&](float degrees) {
        return kUp * std::cos(Radians(degrees)) + outward * std::sin(Radians(degrees));
    };
    // The root spreads places evenly over a disc instead of crowding its centre: a quarter of the
    // draws, those below 0.25, land within half the radius, which holds a quarter of the area.
    const float reach = std::sqrt(chance.Value());
    switch (settings.shape) {
        case EmitterShape::Cone:
            // Place and lean share `reach`, so a particle from the middle goes straight up and one
            // from the rim leans by the full angle.
            return {outward * (settings.radius * reach), leaning(settings.angle * reach)};
        case EmitterShape::Ring:
            return {outward * settings.radius, leaning(settings.angle)};
        case EmitterShape::Box:
            return {(Vec3{chance.Value(), chance.Value(), chance.Value()} - 0.5f) * settings.box,
                    leaning(settings.angle * reach)};
        default:
            const float lowest = settings.shape == EmitterShape::Dome ? 0 : -1;
            // An evenly drawn cosine spreads directions evenly over the sphere, where an evenly
            // drawn angle would crowd them at the poles. From 0 instead of -1 it covers the upper
            // half.
            const Vec3 direction = leaning(Degrees(std::acos(chance.Range(lowest, 1.0f))));
            return {direction * (settings.radius * reach), direction};
    }
}

}  // namespace

template <class F>
void ParticleSystem::ForEachLayer(F call) const {
    // Looks at direct children alone; deeper layers are reached because each layer's call walks
    // its own children.
    for (const Object* child : Self().Children()) {
        if (auto* layer = child->Get<ParticleSystem>()) call(*layer);
    }
}

void ParticleSystem::Play() {
    if (!emitting || !settings.loop) clock = 0;
    emitting = true;
    ForEachLayer([](ParticleSystem& layer) { layer.Play(); });
}

void ParticleSystem::Stop() {
    emitting = false;
    ForEachLayer([](ParticleSystem& layer) { layer.Stop(); });
}

void ParticleSystem::Clear() {
    particles.clear();
    ForEachLayer([](ParticleSystem& layer) { layer.Clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Launch(kZero);
}

bool ParticleSystem::IsPlaying() const {
    bool playing = IsLive() && (emitting || !particles.empty());
    ForEachLayer([&](const ParticleSystem& layer) { playing = playing || layer.IsPlaying(); });
    return playing;
}

void ParticleSystem::CopyFrom(const Component& original) {
    // Particles, clock and emission are not copied, so a clone starts with an empty air.
    settings = static_cast<const ParticleSystem&>(original).settings;
}

void ParticleSystem::OnEnable() {
    // A layer is started by its parent's Play, so its own `playOnEnable` has no effect.
    const bool isLayer = Self().Parent() && Self().Parent()->Get<ParticleSystem>();
    if (settings.playOnEnable && !isLayer) Play();
}

void ParticleSystem::OnDisable() {
    emitting = false;
    particles.clear();
    lastPosition.reset();
}

void ParticleSystem::OnLateFrame() {
    const float seconds = Time::Delta();
    if (!particles.empty()) {
        // Local particles turn with the emitter, so the world's down is turned back into its
        // space.
        const Vec3 down = settings.local ? Inverse(Self().Rotation()) * -kUp : -kUp;
        const Vec3 fall = down * (settings.gravity * Unit() * seconds);
        // Exponential, so that the loss does not depend on the frame rate: two half steps keep as
        // much speed as one whole step.
        const float kept = std::exp(-settings.drag * seconds);
        for (Particle& particle : particles) {
            particle.velocity = particle.velocity * kept + fall;
            particle.position += particle.velocity * seconds;
            particle.angle += particle.spin * seconds;
            particle.age += seconds;
        }
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    }
    if (emitting) {
        // Runs after the ageing, so new particles are first drawn at age 0 and where they started.
        RunEmitter(seconds);
    } else {
        // Forgets the place, or the next start would spread particles along the way moved in
        // between.
        lastPosition.reset();
    }
    // IsPlaying asks the layers too, so the object outlives its slowest layer.
    if (settings.destroyWhenDone && !IsPlaying()) Self().Destroy();
}

float ParticleSystem::Unit() const {
    // Local particles get the scale from the matrix in Submit, and applying it here as well would
    // count it twice.
    return settings.local ? 1 : std::abs(Self().WorldScale().y);
}

void ParticleSystem::RunEmitter(float seconds) {
    // A fast emitter spreads the frame's particles along its way, or they would come in clumps.
    const Vec3 back = lastPosition && !settings.local ? *lastPosition - Self().Position() : kZero;
    lastPosition = Self().Position();
    // `owed` carries fractions over: a rate of 30 earns 0.5 in a frame of 1/60 second, so one
    // particle leaves every second frame.
    for (owed += settings.rate * seconds; owed >= 1; owed -= 1) Launch(back * Chance().Value());

    // Each pass covers a stretch of one cycle. With a duration of 1, a clock at 0.9 and a frame of
    // 0.2, the first pass starts at 0.9; the clock then wraps to 0.1 and a second pass covers 0 to
    // 0.1. Without `loop`, the wrap ends the emission and there is no second pass.
    for (float from = std::exchange(clock, clock + seconds); emitting; from = 0) {
        for (const Burst& burst : settings.bursts) {
            // The start counts and the end does not, so a burst on the border of two frames goes
            // off once.
            if (burst.time >= from && burst.time < clock) Emit(burst.count);
        }
        if (clock < settings.duration) break;
        clock -= settings.duration;
        emitting = settings.loop;
    }
}

void ParticleSystem::Launch(Vec3 offset) {
    if (std::ssize(particles) >= settings.limit) return;
    Generator& chance = Chance();
    Ray start = DrawStart(settings);
    // The direction is turned but not scaled; the scale comes in through Unit below.
    if (!settings.local) start = {Self().TransformPoint(start.origin) + offset, Self().Rotation() * start.direction};
    Color color = settings.look.color;
    if (const auto count = static_cast<int>(settings.colors.size())) {
        color = color * settings.colors[static_cast<std::size_t>(chance.Range(0, count))];
    }
    // Life is kept above 0 because Submit divides the age by it.
    particles.push_back({.position = start.origin,
                         .velocity = start.direction * (settings.speed.Draw(chance) * Unit()),
                         .axis = Normalized(chance.InsideUnitSphere()),
                         .color = color,
                         .size = settings.size.Draw(chance) * Unit(),
                         .angle = settings.rotation.Draw(chance),
                         .spin = settings.spin.Draw(chance),
                         .life = std::max(settings.life.Draw(chance), 1e-3f)});
}

ParticleSystem& PlayEffect(std::string_view name, Vec3 position, float scale) {
    Object& effect = SpawnAt(name, position);
    effect.SetLocalScale(effect.LocalScale() * scale);
    // Looping layers would keep IsPlaying true, and the effect would never be removed.
    for (ParticleSystem* layer : effect.AllInChildren<ParticleSystem>()) layer->settings.loop = false;
    auto& system = effect.Require<ParticleSystem>();
    system.settings.destroyWhenDone = true;
    // Called once looping is off, so the clock starts from 0 even if the system was already
    // emitting.
    system.Play();
    return system;
}

void RegisterEffectComponents() {
    RegisterComponent<ParticleSystem>("particles");
    RegisterComponent<Trail>("trail");
    RegisterComponent<LineRenderer>("line");
}

}  // namespace Engine
