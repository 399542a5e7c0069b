#pragma once

#include <span>

#include "engine/effects/particle_settings.h"
#include "engine/render/drawable.h"

namespace Engine {

struct Particle {
    Vec3 position{0};  ///< In the world, or in the emitter's space for a local system.
    Vec3 velocity{0};
    Vec3 axis{0, 1, 0};  ///< What it tumbles about.
    Color color;
    float size = 1;
    float angle = 0;
    float spin = 0;
    float age = 0;
    float life = 1;
};

/// Throws out particles, all drawn at once. The template key is "particles".
/// Systems on child objects are layers of the same effect: they play and stop with this one.
class ParticleSystem : public Drawable {
public:
    ParticleSettings settings;

    /// Starts a cycle from its beginning, unless the system loops and is emitting already.
    void Play();
    /// Ends the emission; the particles in the air live on.
    void Stop();
    void Clear();
    /// Throws out some particles of this system alone, playing or not.
    void Emit(int count);
    /// Whether any layer is emitting or has particles in the air.
    bool IsPlaying() const;
    std::span<const Particle> Particles() const { return particles; }

    void Bind(Binder& binder) override { settings.Bind(binder); }
    void CopyFrom(const Component& original) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Submit(const View& view, DrawList& list) override;

private:
    template <class F>
    void ForEachLayer(F call) const;
    /// How long the emitter's unit is in the particles' space.
    float Unit() const;
    void RunEmitter(float seconds);
    void Launch(Vec3 offset);

    std::vector<Particle> particles;
    bool emitting = false;
    float clock = 0;  ///< Seconds into the cycle.
    float owed = 0;   ///< The share of a particle that the rate has earned.
    std::optional<Vec3> lastPosition;
    Mesh mesh;
};

/// Plays the effect of the template `name` once at a place, and then removes it.
ParticleSystem& PlayEffect(std::string_view name, Vec3 position, float scale = 1);

/// The template keys "particles", "trail" and "line".
void RegisterEffectComponents();

}  // namespace Engine
