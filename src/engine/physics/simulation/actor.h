#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation/shape.h"

namespace Engine::Simulation {

/// Counts up as colliders are enabled. It orders contacts, and is never used twice.
using VolumeId = std::uint64_t;

/// One rigid thing in Bullet's world: a body with its solid colliders, or one solid collider that has no body.
class Actor {
public:
    struct Part {
        VolumeId id = 0;
        Ref<Collider> collider;
        std::shared_ptr<const Shape> shape;
        Pose pose;  ///< Relative to the actor's object.
    };

    Actor();
    ~Actor() { Leave(); }
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    static const Actor& Of(const btCollisionObject& object) {
        return *static_cast<const Actor*>(object.getUserPointer());
    }

    /// Enters the world anew with these parts. With a `mass` of 0 nothing moves it but `Place`.
    void Enter(std::vector<Part> newParts, const Pose& pose, float mass, std::optional<Vec3> centerOfMass = {});
    void Leave();
    /// Puts its object at `pose`.
    void Place(const Pose& pose);
    Pose ObjectPose() const { return FromBullet(rigid.getWorldTransform()) * massFrame.Inverted(); }
    /// The part nearest to a point in the space of `rigid`.
    const Part& PartAt(Vec3 point) const;

    btRigidBody rigid;
    Pose massFrame;  ///< Where `rigid`, whose origin is the centre of mass, lies relative to the object.
    std::vector<Part> parts;
    int layer = 0;
    Vec3 approach{0};  ///< Its velocity before this step's contacts.

private:
    void BuildShape(std::optional<Vec3> centerOfMass);
    void WakeNeighbours() const;

    std::unique_ptr<btCollisionShape> ownShape;
};

}  // namespace Engine::Simulation
