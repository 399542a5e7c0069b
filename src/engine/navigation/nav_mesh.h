#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/geometry.h"

namespace Engine {

/// The polygons of the last way found, which an agent keeps: while it stays on them and its destination stays on the
/// last, the way on is already known and no search is made.
struct NavPath {
    std::vector<std::uint32_t> polygons;
    std::uint64_t mesh = 0;  ///< The `NavMesh::Build` that they belong to.
};

/// The parts of a level floor that an agent of some radius can reach, and the ways across them.
class NavMesh {
public:
    /// `floor` is flat. Throws when the obstacles leave nothing of it.
    NavMesh(const Bounds& floor, std::span<const Bounds> obstacles, float agentRadius);
    ~NavMesh();

    /// The nearest point of the mesh, if there is one within `maxDistance`.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) const;
    /// Where to head for on the shortest way: its next corner, or its end. Nothing when either point is off the mesh.
    std::optional<Vec3> NextCorner(Vec3 from, Vec3 to, NavPath& kept) const;
    /// How far a short step gets, sliding along the mesh's edges. A way kept on tells where `from` most likely is.
    Vec3 Slide(Vec3 from, Vec3 to, const NavPath* kept = nullptr) const;

    /// Tells one mesh from another, even from one built in the same place after it.
    std::uint64_t Build() const { return build; }

private:
    struct Query;

    static inline std::uint64_t lastBuild = 0;
    std::uint64_t build = ++lastBuild;

    std::unique_ptr<Query> query;
    float height;  ///< Of the floor.
};

}  // namespace Engine
