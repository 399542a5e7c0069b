#include "engine/physics/simulation/actor.h"

#include "engine/physics/simulation/space.h"

namespace Engine::Simulation {
namespace {

constexpr float kRestingSpeed = 0.1f;
constexpr float kRestingSpin = 0.15f;  ///< Radians a second.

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
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(kRestingSpeed, kRestingSpin);
}

void Actor::Enter(std::vector<Part> newParts, const Pose& pose, float mass, std::optional<Vec3> centerOfMass) {
    Leave();
    parts = std::move(newParts);
    BuildShape(centerOfMass);

    btVector3 inertia = btVector3(1, 1, 1) * mass;
    if (mass > 0 && !parts.empty()) rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    rigid.setCollisionFlags(mass > 0 ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    if (!parts.empty()) {
        // Bullet multiplies the two frictions.
        const Collider& surface = *parts.front().collider;
        rigid.setFriction(std::sqrt(surface.Friction()));
        rigid.setRestitution(surface.Bounce());
        layer = surface.Self().layer;
    }
    rigid.setCenterOfMassTransform(ToBullet(pose * massFrame));
    Space::Get().world.addRigidBody(&rigid);
    rigid.activate(true);
}

void Actor::BuildShape(std::optional<Vec3> centerOfMass) {
    if (parts.size() == 1 && !centerOfMass) {
        massFrame = parts.front().pose;
        rigid.setCollisionShape(parts.front().shape->bullet.get());
        ownShape.reset();
        return;
    }
    massFrame = {centerOfMass.value_or(MiddleOf(parts))};
    if (parts.empty()) {
        ownShape = std::make_unique<btSphereShape>(1);  // Bullet wants a shape, though this one meets nothing.
    } else {
        auto compound = std::make_unique<btCompoundShape>();
        for (const Part& part : parts) {
            compound->addChildShape(ToBullet(massFrame.Inverted() * part.pose), part.shape->bullet.get());
        }
        ownShape = std::move(compound);
    }
    rigid.setCollisionShape(ownShape.get());
}

void Actor::Leave() {
    if (!rigid.isInWorld()) return;
    WakeNeighbours();
    Space::Get().world.removeRigidBody(&rigid);
}

void Actor::Place(const Pose& pose) {
    rigid.setCenterOfMassTransform(ToBullet(pose * massFrame));
    rigid.activate(true);
}

void Actor::WakeNeighbours() const {
    const btBroadphaseProxy& proxy = *rigid.getBroadphaseProxy();
    Waker waker;
    Space::Get().world.getBroadphase()->aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

const Actor::Part& Actor::PartAt(Vec3 point) const {
    if (parts.size() == 1) return parts.front();
    return *std::ranges::min_element(parts, {}, [&](const Part& part) {
        const Vec3 local = part.pose.Inverted() * (massFrame * point);
        const Bounds bounds = part.shape->BoundsAt({});
        return glm::distance(local, glm::clamp(local, bounds.min, bounds.max));
    });
}

}  // namespace Engine::Simulation
