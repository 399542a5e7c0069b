#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/math/geometry.h"

namespace Engine {

/// The parts of a level floor that an agent of some radius can reach, and the ways across them.
class NavMesh {
public:
    /// `floor` is flat. Throws when the obstacles leave nothing of it.
    NavMesh(const Bounds& floor, std::span<const Bounds> obstacles, float agentRadius);
    ~NavMesh();

    /// The nearest point of the mesh, if there is one within `maxDistance`.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) const;
    /// Where to head for on the shortest way: its next corner, or its end. Nothing when either point is off the mesh.
    std::optional<Vec3> NextCorner(Vec3 from, Vec3 to) const;
    /// How far a short step gets, sliding along the mesh's edges.
    Vec3 Slide(Vec3 from, Vec3 to) const;

private:
    struct Query;

    std::unique_ptr<Query> query;
    float height;  ///< Of the floor.
};

}  // namespace Engine
