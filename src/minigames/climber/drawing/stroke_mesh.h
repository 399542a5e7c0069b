#pragma once

#include "engine/prelude.h"
#include "engine/render/mesh.h"

namespace project::climber {

/// A drawn line as a square tube that reaches from the depth of its points to depth 1.
class StrokeMesh {
public:
    static constexpr float kDefaultThickness = 0.25f;  ///< Half the tube's width.
    static constexpr float kResolution = 0.1f;         ///< The least distance between two rings.

    /// Starts with a block whose corners all coincide.
    explicit StrokeMesh(Vec3 start = kZero, float thickness = kDefaultThickness);

    /// Adds a ring at `point`, unless that is too near the last one. Answers whether it did.
    bool Extend(Vec3 point);
    bool HasRings() const;
    /// Where the last ring, or the start, lies.
    Vec3 Last() const { return last; }
    const MeshData& Geometry() const { return mesh; }

    /// Moves the mesh so that its first vertex is the origin.
    void Rebase();
    /// Moves the nearest vertex to the origin, trades its index for 0, and pushes all onto a sphere through it.
    void RoundStartCorner();

private:
    MeshData mesh;
    Vec3 last;
    float thickness;
};

/// A closed figure of `corners` around the origin, whose distances from it are the `radii` by turns.
void Read(const Data& data, StrokeMesh& stroke);

}  // namespace project::climber
