/*
 * Manages one Bullet rigid body along with its shape and its stay in a world. `Enter` leaves the
 * old world, builds the shape, sets mass and surface, and joins the new world; `MoveTo` changes
 * worlds and keeps all of that. Callers give poses of the object while Bullet works from the
 * centre of mass, so poses pass through `massFrame` in both directions. A solid can also have
 * static copies in the lanes, which point back to the same actor. Entering, leaving and placing
 * wake what is near, because sleeping bodies would not notice the change.
 */
#include "engine/physics/simulation/actor.h"

#include "engine/physics/simulation/lanes.h"

namespace Engine::Simulation {
namespace {

constexpr float kRestingSpeed = 0.1f;
constexpr float kRestingSpin = 0.15f;  ///< Radians a second.

// Weighs the parts by the volume of their unposed bounding boxes. A box of volume 1 at x = 0 and
// one of volume 2 at x = 3 give (0 + 6) / 3 = 2. If no part has volume, the object's origin
// serves.
Vec3 MiddleOf(const std::vector<Actor::Part>& parts) {
    Vec3 sum{0};
    float total = 0;
    for (const Actor::Part& part : parts) {
        const Vec3 size = part.shape->BoundsAt({}).Size();
        sum += part.pose.position * size.x * size.y * size.z;
        total += size.x * size.y * size.z;
    }
    return total > 0 ? sum / total : kZero;
}

struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<const btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

}  // namespace

Actor::Actor() : rigid(0, nullptr, nullptr) {
    rigid.setUserPointer(this);
    // `Mover::ApplyForces` sets gravity for its own body; without this flag, Bullet would
    // overwrite it on joining a world.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(kRestingSpeed, kRestingSpin);
}

void Actor::Enter(btDiscreteDynamicsWorld& into, std::vector<Part> newParts, const Pose& pose, float mass,
                  std::optional<Vec3> centerOfMass) {
    // Must come first: the old parts may own the shape that Bullet's world is still using.
    Leave();
    parts = std::move(newParts);
    BuildShape(centerOfMass);

    btVector3 inertia = btVector3(1, 1, 1) * mass;
    if (mass > 0 && !parts.empty()) rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    // Assigned after `setMassProps`, which marks a body without mass as static; this replaces that
    // mark with kinematic.
    rigid.setCollisionFlags(mass > 0 ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    if (!parts.empty()) {
        // Bullet multiplies the two frictions.
        const Collider& surface = *parts.front().collider;
        // Frictions of 0.64 and 0.25 give 0.8 * 0.5 = 0.4, their geometric mean. The first part's
        // surface stands for the whole actor.
        rigid.setFriction(std::sqrt(surface.Friction()));
        rigid.setRestitution(surface.Bounce());
        layer = surface.Self().layer;
    }
    rigid.setCenterOfMassTransform(ToBullet(pose * massFrame));
    into.addRigidBody(&rigid);
    home = &into;
    // Bullet ignores a plain `activate` on a kinematic body, hence the `true`.
    rigid.activate(true);
}

void Actor::BuildShape(std::optional<Vec3> centerOfMass) {
    // A lone part lends its shape directly, and its origin becomes the centre of mass. A chosen
    // centre needs the compound, which can hold the part off centre.
    if (parts.size() == 1 && !centerOfMass) {
        massFrame = parts.front().pose;
        rigid.setCollisionShape(parts.front().shape->bullet.get());
        // Freed only after `rigid` has been given another shape.
        ownShape.reset();
        return;
    }
    massFrame = {centerOfMass.value_or(MiddleOf(parts))};
    if (parts.empty()) {
        ownShape = std::make_unique<btSphereShape>(1);  // Bullet wants a shape, though this one meets nothing.
    } else {
        auto compound = std::make_unique<btCompoundShape>();
        for (const Part& part : parts) {
            // With the centre at x = 2, a part at x = 3 becomes a child at x = 1.
            compound->addChildShape(ToBullet(massFrame.Inverted() * part.pose), part.shape->bullet.get());
        }
        ownShape = std::move(compound);
    }
    rigid.setCollisionShape(ownShape.get());
}

void Actor::Leave() {
    Unmirror();
    if (!rigid.isInWorld()) return;
    // Has to precede the removal, which takes away the broadphase entry that `WakeNear` reads.
    WakeNear(*home, rigid);
    home->removeRigidBody(&rigid);
    home = nullptr;
}

void Actor::MoveTo(btDiscreteDynamicsWorld& into) {
    if (!rigid.isInWorld() || home == &into) return;
    WakeNear(*home, rigid);
    home->removeRigidBody(&rigid);
    into.addRigidBody(&rigid);
    home = &into;
    rigid.activate(true);
}

void Actor::Place(const Pose& pose) {
    rigid.setCenterOfMassTransform(ToBullet(pose * massFrame));
    rigid.activate(true);
    for (const Copy& copy : mirrors) {
        copy.object->setWorldTransform(rigid.getWorldTransform());
        // The copies sleep and the world does not refresh the boxes of sleeping objects, so the
        // box is updated by hand, and before waking what is near its new place.
        copy.world->updateSingleAabb(copy.object.get());
        WakeNear(*copy.world, *copy.object);
    }
}

void Actor::Mirror(Lanes& lanes, bool wanted) {
    if (!wanted || !rigid.isInWorld()) {
        Unmirror();
        return;
    }
    // Copies take shape and surface once, when made. `Enter` drops them by way of `Leave`, so they
    // have to be asked for again after it.
    if (!mirrors.empty()) return;
    for (const auto& lane : lanes) {
        auto copy = std::make_unique<btCollisionObject>();
        copy->setCollisionShape(rigid.getCollisionShape());
        copy->setWorldTransform(rigid.getWorldTransform());
        copy->setFriction(rigid.getFriction());
        copy->setRestitution(rigid.getRestitution());
        copy->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        copy->setUserPointer(this);  // Contacts with it are the original's.
        lane->world.addCollisionObject(copy.get());
        copy->setActivationState(ISLAND_SLEEPING);
        WakeNear(lane->world, *copy);
        mirrors.push_back({&lane->world, std::move(copy)});
    }
}

void Actor::Unmirror() {
    for (const Copy& copy : mirrors) {
        WakeNear(*copy.world, *copy.object);
        copy.world->removeCollisionObject(copy.object.get());
    }
    mirrors.clear();
}

// The object must be in `world`, or it has no broadphase entry. The box used is the one last filed
// there.
void Actor::WakeNear(btDiscreteDynamicsWorld& world, const btCollisionObject& object) {
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    Waker waker;
    world.getBroadphase()->aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

// Measures from the point to the unposed bounding box of a part, in that part's own space: 0
// inside, and 2 for a point at x = 3 beside a box that ends at x = 1. The first part wins a tie.
// There must be at least one part.
const Actor::Part& Actor::PartAt(Vec3 point) const {
    if (parts.size() == 1) return parts.front();
    return *std::ranges::min_element(parts, {}, [&](const Part& part) {
        const Vec3 local = part.pose.Inverted() * (massFrame * point);
        const Bounds bounds = part.shape->BoundsAt({});
        return glm::distance(local, glm::clamp(local, bounds.min, bounds.max));
    });
}

}  // namespace Engine::Simulation
