#include "minigames/climber/race/wheel.h"

#include "engine/shapes/solids.h"

namespace project::climber {
namespace {

constexpr float kGrowthSpeed = 2;  ///< Units of reach a second.
constexpr float kLeastReach = 0.15f;
constexpr float kFarthestWall = 10;
constexpr float kShareOfHeadroom = 0.36f;  ///< Of the reach; the body rides above the axle.
constexpr int kSpokeCount = 5;
constexpr float kSpokeWidth = 0.18f;  ///< In the stroke's units.

/// Thin bars from the axle to points spread along the stroke, so that a ring does not float.
MeshData SpokesOf(const MeshData& shape) {
    MeshData spokes;
    const std::size_t rings = shape.vertices.size() / 4;
    for (std::size_t i = 0; i < kSpokeCount; ++i) {
        const std::size_t ring = rings - 1 - i * (rings - 2) / kSpokeCount;
        const Vec2 tip = Vec2(shape.vertices[ring * 4].position + shape.vertices[ring * 4 + 2].position) / 2.0f;
        const Quat turn = AngleAxis(Degrees(std::atan2(tip.y, tip.x)), kForward);
        spokes.Append(Shapes::Box({glm::length(tip) + 0.01f, kSpokeWidth, kSpokeWidth}),
                      Compose({tip / 2.0f, 0}, turn, kOne));
    }
    return spokes;
}

}  // namespace

void Wheel::Bind(Binder& settings) {
    settings.Link("spokes", spokes);
    fullScale = Self().LocalScale();
}

void Wheel::SetShape(const MeshPtr& shape) {
    reach = 0;
    for (const Vertex& vertex : shape->Geometry().vertices) {
        reach = std::max(reach, glm::length(Vec2(vertex.position)) * fullScale.x);
    }
    Self().Require<MeshRenderer>().mesh = shape;
    spokes->mesh = std::make_shared<Mesh>(SpokesOf(shape->Geometry()));
    float room = reach;
    for (const Vec3 way : {-kUp, kUp, kRight, -kRight, kRight - kUp, -kRight - kUp})
        room = std::min(room, Clearance(way));
    SetGrowth(std::min(std::max(room, kLeastReach) / reach, 1.0f));
}

float Wheel::Clearance(Vec3 direction) const {
    const QueryFilter track{.layers = ~(1u << Self().layer), .triggers = false};
    const auto hit = Physics::Raycast({Self().Position(), direction}, kFarthestWall, track);
    return hit ? hit->distance : kFarthestWall;
}

void Wheel::OnPhysicsStep() {
    if (growth == 1) return;
    const float next = MoveTowards(growth, 1.0f, kGrowthSpeed * Time::Delta() / reach);
    // Under a roof it waits: wedged in, it would be squeezed out like a pip.
    const float room = (Clearance(kUp) + Clearance(-kUp)) * kShareOfHeadroom;
    if (next * reach < room) SetGrowth(next);
}

void Wheel::SetGrowth(float share) {
    growth = share;
    Self().SetLocalScale(fullScale * Vec3(share, share, 1));
}

}  // namespace project::climber
