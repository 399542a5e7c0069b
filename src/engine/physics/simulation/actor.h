#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation/shape.h"

namespace Engine::Simulation {

class Lanes;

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

    /// Enters a world anew with these parts. With a `mass` of 0 nothing moves it but `Place`.
    void Enter(btDiscreteDynamicsWorld& into, std::vector<Part> newParts, const Pose& pose, float mass,
               std::optional<Vec3> centerOfMass = {});
    void Leave();
    /// Takes it, as it is, to another world.
    void MoveTo(btDiscreteDynamicsWorld& into);
    /// Puts its object at `pose`.
    void Place(const Pose& pose);
    /// Makes it, a solid without a body, stand in every lane as well, or in none.
    void Mirror(Lanes& lanes, bool wanted);
    Pose ObjectPose() const { return FromBullet(rigid.getWorldTransform()) * massFrame.Inverted(); }
    /// The part nearest to a point in the space of `rigid`.
    const Part& PartAt(Vec3 point) const;

    btRigidBody rigid;
    Pose massFrame;  ///< Where `rigid`, whose origin is the centre of mass, lies relative to the object.
    std::vector<Part> parts;
    int layer = 0;
    Vec3 approach{0};  ///< Its velocity before this step's contacts.

private:
    struct Copy {
        btDiscreteDynamicsWorld* world = nullptr;
        std::unique_ptr<btCollisionObject> object;
    };

    void BuildShape(std::optional<Vec3> centerOfMass);
    static void WakeNear(btDiscreteDynamicsWorld& world, const btCollisionObject& object);
    void Unmirror();

    btDiscreteDynamicsWorld* home = nullptr;  ///< Where it is while in a world.
    std::unique_ptr<btCollisionShape> ownShape;
    std::vector<Copy> mirrors;
};

}  // namespace Engine::Simulation
