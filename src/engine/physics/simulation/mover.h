#pragma once

#include "engine/physics/body.h"
#include "engine/physics/simulation/volume.h"

namespace Engine::Simulation {

/// The enabled body on `object` or the nearest above it.
Body* NearestBody(const Object* object);

/// A body as physics sees it. Both physics and the game's rules move its transform: whatever the transform has moved
/// since we last wrote it is the rules' doing, and is added to the simulated pose.
class alignas(64) Mover {
public:
    explicit Mover(Body& body) : body(body) {}
    static Mover& Of(Body& body) { return *body.mover; }

    float Mass() const { return std::max(body.mass, 1e-4f); }
    /// Starts afresh from where the transform is.
    void Restart();
    /// Where it is, or has been told to be by the next step.
    Pose Destination();
    void MoveTo(const Pose& pose) { destination = pose; }

    /// Takes over what rules have done to the transform.
    void Absorb();
    void BeforeStep(float seconds);
    void AfterStep();
    /// Writes the transform. A body above this one must have been shown first.
    void Show(float fraction);
    /// The transform shows it part of the way to the pose of the last step, and nothing else has moved it since.
    bool ShowsBetweenSteps() const { return written != current && shownRevision == Self().PoseRevision(); }
    /// The transform shows the pose of the last step, and nothing else has moved it since.
    bool ShowsCurrent() const { return written == current && shownRevision == Self().PoseRevision(); }
    /// As `ShowsCurrent`, and nothing has moved it since its colliders caught up with the last step.
    bool ShowsLastStep() const { return !moved && ShowsCurrent(); }
    /// Its colliders have caught up with the last step.
    void Settle() { moved = false; }

    // What every pass of a frame reads comes first, ahead of Bullet's large body: most bodies are found at rest.
    Body& body;
    /// The body's object, known without reading the body once it has joined the space.
    Object& Self() const { return self ? *self : body.Self(); }

private:
    Object* self = nullptr;
    std::uint32_t shownRevision = 0;
    bool displaced = false;  ///< `current` has changed without Bullet.
    bool moved = true;       ///< A step or a rule has moved, turned or scaled it since its colliders caught up.
    Pose previous;
    Pose current;
    Pose written;  ///< What we last asked of the transform.
    Pose shown;    ///< What it made of that, after rounding.
    std::optional<Pose> destination;

public:
    bool reshaped = true;
    bool loose = false;  ///< At the top of its tree, and carrying no other body.
    int lane = 0;        ///< Its world: 0 for the space's own.
    int layer = -1;      ///< Its actor's, once built with a solid collider.
    Actor actor;
    std::vector<Volume*> volumes;
    struct Pushes {
        Vec3 acceleration{0};
        Vec3 angularImpulse{0};
    } pushes;

private:
    void Rebuild();
    void Drive(float seconds);
    void ApplyForces(float seconds);
    void NoteShown();

    float builtMass = 0;
    std::optional<Vec3> builtCenter;
};

}  // namespace Engine::Simulation
