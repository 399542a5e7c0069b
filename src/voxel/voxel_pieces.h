#pragma once

#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"
#include "voxel/grid/mesh_builders.h"

namespace Shardwork {

class VoxelObject;

/// Stands a grid, whose z is up, in the world, whose y is.
Quat ModelRotation();
/// The child that shows a grid's mesh.
MeshRenderer& AddModelChild(Object& parent, int modelIndex, MaterialPtr material);
/// Makes an object a solid cube of one colour.
void MakeCube(Object& cube, Color32 color, MaterialPtr material);

/// A piece that has broken off or collapsed. Its mesh is built on a worker while it waits to be shown.
class VoxelStruct : public Component {
public:
    IVec3 length{0};
    Ref<VoxelObject> voxOrigin;  ///< Only a resettable object is remembered.

    /// Call before the component's `OnCreate`.
    void BuildObject(std::span<const Cubeloom::Voxel> data, MaterialPtr material, VoxelObject* origin);

    void OnCreate() override;

private:
    MeshBuilder builder;
    Ref<MeshRenderer> model;
};

/// A fragment cut at load. It waits hidden in its object until an impact lets it go, tumbles, and is then drawn in.
/// Its mesh and collider are made only when it is first let go: a town keeps thousands that may never be, and their
/// meshes would hold megabytes where the colours of their cells hold a tenth of that.
class VoxelFragment : public Component {
public:
    /// What fragments fly into. The scene sets it; without one they vanish where they lie.
    static inline Ref<Object> target;

    std::vector<int> fragment;  ///< The cells of `voxOrigin` that it covers.
    IVec3 length{0};
    Ref<VoxelObject> voxOrigin;
    bool movingToPlayer = false;
    float moveDuration = 0.1f;  ///< Seconds.

    void BuildObject(std::span<const Cubeloom::Voxel> data, std::vector<int> cells, MaterialPtr material,
                     VoxelObject& origin);
    /// Hides it again where it was built.
    void ResetFrag();
    /// Before it is first shown: its mesh, of its cells as they were when it was cut.
    void MakeMesh();

    void OnEnable() override { Start(MoveToPlayerAndDestroy()); }

private:
    Routine MoveToPlayerAndDestroy();

    Vec3 home{0};                 ///< Its corner in the grid of `voxOrigin`.
    std::vector<Color32> colors;  ///< Of `fragment`'s cells, until its mesh is made.
    Ref<MeshRenderer> model;
};

}  // namespace Shardwork
