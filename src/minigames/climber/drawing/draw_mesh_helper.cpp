/*
 * Centres a mesh on the mean of its vertices and hands the one result to a whole set of wheels,
 * which therefore share a single mesh.
 */
#include "minigames/climber/drawing/draw_mesh_helper.h"

namespace project::climber::DrawMeshHelper {

void SetWheelMesh(const std::vector<Ref<Wheel>>& wheels, const MeshData& mesh) {
    const auto centred =
        std::make_shared<Mesh>(MeshData{GetDisplacementVertices(mesh.vertices, GetCenterPoint(mesh)), mesh.indices});
    for (const Ref<Wheel>& wheel : wheels) wheel->SetShape(centred);
}

Vec3 GetCenterPoint(const MeshData& mesh) {
    Vec3 mean{0};
    // An empty mesh gives zero, since the loop, and with it the division, never runs.
    for (const Vertex& vertex : mesh.vertices) mean += vertex.position / static_cast<float>(mesh.vertices.size());
    return mean;
}

std::vector<Vertex> GetDisplacementVertices(std::vector<Vertex> vertices, Vec3 center) {
    for (Vertex& vertex : vertices) vertex.position -= center;
    return vertices;
}

}  // namespace project::climber::DrawMeshHelper
