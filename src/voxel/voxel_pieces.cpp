/*
 * Makes objects with a mesh and a collider out of groups of voxels. A VoxelStruct starts its mesh
 * in BuildObject and collects it in OnCreate, so that order must hold. A VoxelFragment keeps just
 * cells and colours until MakeMesh is called; once enabled, it tumbles, flies to the target and is
 * destroyed, unless ResetFrag hides it in its place again.
 */
#include "voxel/voxel_pieces.h"

#include <fmt/core.h>

#include "voxel/voxel_object.h"

namespace Shardwork {
namespace {

constexpr float kTumbleSeconds = 2.5f;
constexpr float kArrivalDistance = 2;

void SetPieceMesh(MeshRenderer& model, MeshData geometry) {
    model.mesh = std::make_shared<Mesh>(std::move(geometry));
    model.Self().Add<Collider>().SetMesh(model.mesh, true);
}

}  // namespace

// The quarter turn takes the grid's up, (0, 0, 1), to the world's up, (0, 1, 0), and the grid's
// (0, 1, 0) to (0, 0, -1).
Quat ModelRotation() {
    return AngleAxis(-90, kRight);
}

MeshRenderer& AddModelChild(Object& parent, int modelIndex, MaterialPtr material) {
    Object& child = Object::Create(fmt::format("VoxelModel {}", modelIndex), &parent);
    child.layer = parent.layer;
    child.SetLocalRotation(ModelRotation());
    auto& renderer = child.Add<MeshRenderer>();
    renderer.material = std::move(material);
    return renderer;
}

void MakeCube(Object& cube, Color32 color, MaterialPtr material) {
    VoxelData cell(IVec3(1));
    cell.Blocks[0] = {color, true};
    auto& renderer = cube.Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(BuildMesh(CullVoxels(cell)));
    renderer.material = std::move(material);
    cube.Add<Collider>().SetBox(kOne);
}

void VoxelStruct::BuildObject(std::span<const Cubeloom::Voxel> data, MaterialPtr material, VoxelObject* origin) {
    const VoxelData grid = VoxToVoxelData::GeneratePieceData(data);
    length = grid.Size;
    voxOrigin = origin;
    builder.StartMeshDrawing(grid);
    model = AddModelChild(Self(), 1, std::move(material));
}

void VoxelStruct::OnCreate() {
    MeshData geometry = builder.GetVoxelObject();
    if (geometry.indices.empty()) return Self().Destroy();
    SetPieceMesh(*model, std::move(geometry));
    // Without an origin the component has done its work and removes itself, while the object keeps
    // its renderer and collider.
    if (!voxOrigin) Remove();
}

void VoxelFragment::BuildObject(std::span<const Cubeloom::Voxel> data, std::vector<int> cells, MaterialPtr material,
                                VoxelObject& origin) {
    // `data` must list the voxels in the order of `cells`, because MakeMesh pairs `fragment[i]`
    // with `colors[i]`.
    fragment = std::move(cells);
    colors.clear();
    for (const Cubeloom::Voxel& voxel : data) colors.push_back(voxel.Color);
    length = PieceSize(data);
    voxOrigin = origin;
    home = GetMinV3(data);
    // ResetFrag reads `voxOrigin` and `home`, so both have to be set by now.
    ResetFrag();
    model = AddModelChild(Self(), 1, std::move(material));
}

void VoxelFragment::MakeMesh() {
    // A fragment let go a second time keeps its first mesh. It could not be built again, as the
    // colours are given up once the mesh exists.
    if (!model || model->mesh || !voxOrigin) return;
    std::vector<Cubeloom::Voxel> voxels;
    voxels.reserve(fragment.size());
    for (std::size_t i = 0; i < fragment.size(); ++i) {
        voxels.push_back({Vec3(To3D(fragment[i], voxOrigin->data.Size)), colors[i]});
    }
    // So small a mesh is made sooner than a worker would wake.
    MeshData geometry = BuildMesh(CullVoxels(VoxToVoxelData::GeneratePieceData(voxels)));
    if (geometry.indices.empty()) return LogError("Meshbuilder returned invalid fragment Mesh!");
    colors = {};
    SetPieceMesh(*model, std::move(geometry));
}

void VoxelFragment::ResetFrag() {
    movingToPlayer = false;
    Self().Hide();
    // The parent is settled first, since the local position, rotation and scale set below are
    // relative to it.
    if (Self().Parent() != voxOrigin->fragmentParent) Self().SetParent(voxOrigin->fragmentParent, false);
    Self().SetLocalPosition(home);
    // The model child adds ModelRotation, and the inverse cancels it, so that the cells lie along
    // the axes of `fragmentParent`.
    Self().SetLocalRotation(Inverse(ModelRotation()));
    Self().SetLocalScale(1);
    if (auto* body = Self().Get<Body>()) body->Stop();
}

Routine VoxelFragment::MoveToPlayerAndDestroy() {
    co_await Seconds(kTumbleSeconds);
    const Vec3 startPosition = Self().Position();
    // The target is held for the whole flight, so setting `target` anew does not redirect a
    // fragment already on its way.
    const Ref<Object> playerTransform = target;
    movingToPlayer = playerTransform != nullptr;
    for (float moveElapsed = 0; playerTransform;) {
        co_await NextFrame();
        if (!playerTransform) break;
        moveElapsed += Time::Delta();
        // The way is measured from the start to where the target is now: with a `moveDuration` of
        // 0.1, a first frame of 0.02 seconds covers a fifth of it. If the target goes, the loop
        // ends and the fragment is destroyed where it is.
        Self().SetPosition(Lerp(startPosition, playerTransform->Position(), moveElapsed / moveDuration));
        if (glm::distance(Self().Position(), playerTransform->Position()) <= kArrivalDistance) break;
    }
    Self().Destroy();
}

}  // namespace Shardwork
