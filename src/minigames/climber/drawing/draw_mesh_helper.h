#pragma once

#include "minigames/climber/race/wheel.h"

namespace project::climber::DrawMeshHelper {

/// Gives every wheel the shape of `mesh`, turning about its own centre, to show and to roll on.
void SetWheelMesh(const std::vector<Ref<Wheel>>& wheels, const MeshData& mesh);
/// The mean of the vertices.
Vec3 GetCenterPoint(const MeshData& mesh);
std::vector<Vertex> GetDisplacementVertices(std::vector<Vertex> vertices, Vec3 center);

}  // namespace project::climber::DrawMeshHelper
