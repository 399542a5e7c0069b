#pragma once

#include "engine/core/random.h"
#include "engine/effects/look.h"
#include "engine/render/mesh.h"

namespace Engine {

/// A value drawn anew for each particle.
struct ValueRange {
    float low = 0;
    float high = 0;

    float Draw(Generator& chance) const { return chance.Range(low, high); }
};

enum class EmitterShape : std::uint8_t {
    Cone,    ///< From a disc, along +y within `angle`.
    Sphere,  ///< Outward in all directions.
    Dome,    ///< Outward and upward.
    Ring,    ///< From a level circle, `angle` away from +y.
    Box,     ///< From anywhere in `box`, along +y within `angle`.
};

enum class ParticleForm : std::uint8_t {
    Billboard,  ///< Faces the camera.
    Streak,     ///< Faces the camera and lies along its movement.
    Flat,       ///< Lies on the ground.
    Flake,      ///< Tumbles.
    Mesh,       ///< A small lit model that tumbles.
};

struct Burst {
    float time = 0;  ///< Seconds into each cycle.
    int count = 0;
};

/// Lengths are in the emitter's own units, so that scaling its object scales the whole effect.
struct ParticleSettings {
    float duration = 1;  ///< Seconds of one cycle.
    bool loop = false;
    bool playOnEnable = true;
    bool destroyWhenDone = false;
    float rate = 0;  ///< Particles a second.
    std::vector<Burst> bursts;
    int limit = 300;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float angle = 20;  ///< Degrees.
    Vec3 box{1};

    ValueRange life{1, 1};  ///< Seconds.
    ValueRange speed{1, 1};
    ValueRange size{0.2f, 0.2f};
    ValueRange rotation{0, 360};
    ValueRange spin;     ///< Degrees a second.
    float gravity = 0;   ///< Downward acceleration; smoke has less than 0.
    float drag = 0;      ///< How fast speed dies away, a second.
    bool local = false;  ///< Particles move with the emitter instead of staying behind.

    ParticleForm form = ParticleForm::Billboard;
    float aspect = 1;       ///< Height over width.
    float stretch = 0.05f;  ///< A streak is longer by the way it goes in this many seconds.
    MeshPtr mesh;
    std::vector<Color> colors;  ///< Each particle takes one at random, times the look's colour.
    EffectLook look;

    void Bind(Binder& settings);
};

/// One number, or [low, high].
void Read(const Data& data, ValueRange& range);
/// [time, count].
void Read(const Data& data, Burst& burst);

}  // namespace Engine
