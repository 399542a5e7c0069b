/*
 * Loads a model file and makes breakable objects of it. OnFirstFrame reads the file, DrawVoxelFile
 * picks the models and gives each further one a sibling object, and BuildModel fills the grid,
 * adds the mesh child and cuts fragments if they are wanted. FinishModel then adds the collider
 * and body and starts the first mesh build. ResetModel later goes back to the grid that BuildModel
 * set aside, which exists only if the object was resetable when it was built.
 */
#include "voxel/voxel_object.h"

#include <fmt/core.h>

#include "voxel/reader/cubeloom.h"
#include "voxel/reader/streaming_assets.h"
#include "voxel/sound_manager.h"
#include "voxel/voxel_collider.h"
#include "voxel/voxel_pieces.h"

namespace Shardwork {
namespace {

// An objectScale of exactly 0.4 already counts as big. VoxelCollider::Ram reads the resulting size
// to decide who may break the object.
constexpr float kSmallestBigScale = 0.4f;
const Vec3 kModelOffset{-0.5f, 0.5f, 0.5f};

}  // namespace

void VoxelObject::Bind(Binder& settings) {
    BindSettings(settings);
    settings.Value("createCollider", createCollider);
    settings.Value("buildEntire", buildEntire);
    settings.Value("buildModel", buildModel);
    settings.Value("scheduleParallel", scheduleParallel);
    settings.Value("notBuildOnStart", notBuildOnStart);
}

void VoxelObject::OnFirstFrame() {
    voxelSize = objectScale >= kSmallestBigScale ? VoxelSize::Big : VoxelSize::Small;
    // The size is set before this return because siblings leave here too: their grid comes from
    // the object that made them, but collisions still ask for their size.
    if (notBuildOnStart) return;
    if (!Cubeloom::StreamingAssets::FileExists(path)) {
        LogWarning(fmt::format("File with path {0} not found! \n Checked path: {0}", path));
        return;
    }
    if (debug) LogInfo("Reading Model...");
    try {
        DrawVoxelFile(Cubeloom::Read(path, true).Models);
    } catch (const std::exception& error) {
        LogError(fmt::format("The voxel model {} cannot be loaded: {}", path, error.what()));
    }
}

void VoxelObject::DrawVoxelFile(const std::vector<Cubeloom::Model>& models) {
    if (!buildEntire) {
        // An index outside the file's models builds nothing and logs nothing.
        if (buildModel >= 0 && buildModel < std::ssize(models)) BuildModel(models[buildModel], buildModel);
        return;
    }
    std::size_t fragments = 0;
    for (int i = 0; i < std::ssize(models); ++i) {
        // The total is checked before each model, so the last one built may carry it past the
        // limit. The exception stops the rest, while the models already built stay.
        if (fragments > kMaxFragments) throw std::runtime_error("its models break into too many fragments");
        if (debug) LogInfo(fmt::format("Drawing Model {}...", i));
        VoxelObject& object = i == 0 ? *this : MakeSibling(i);
        object.BuildModel(models[i], i);
        fragments += object.fragmentsT.size();
    }
}

VoxelObject& VoxelObject::MakeSibling(int modelIndex) {
    Object& sibling = Object::Create(fmt::format("{} {}", Self().name, modelIndex + 1), Self().Parent());
    sibling.layer = Self().layer;
    sibling.SetLocalPosition(Self().LocalPosition());
    sibling.SetLocalRotation(Self().LocalRotation());
    return sibling.Add<VoxelObject>([this](VoxelObject& copy) {
        // The cast copies the settings part alone, so the sibling starts with its own empty grid,
        // mesh and fragment list.
        static_cast<VoxelSettings&>(copy) = *this;
        // Without this the sibling would read the file again on its first frame and build it a
        // second time.
        copy.notBuildOnStart = true;
    });
}

void VoxelObject::BuildModel(const Cubeloom::Model& model, int modelIndex) {
    VoxelData grid = VoxToVoxelData::GenerateVoxelData(model);
    if (debug) LogInfo(fmt::format("Read Model Dimensions: {}/{}/{}", grid.Size.x, grid.Size.y, grid.Size.z));
    data = std::move(grid);
    // Taken before any impact can change the grid, and later copied back by ResetModel.
    if (isResetable) dataCopy = data;
    initialVoxelCount = GetVoxelCount();
    if (destructible && !destructionSS->collisionClip.empty() && !SoundManager::instance) {
        destructionSS->collisionClip.clear();
        LogWarning("You are using collision clips, but there is no Sound Manager in the scene!");
    }

    Self().SetLocalScale(objectScale);
    meshFiler = AddModelChild(Self(), modelIndex, material);
    meshFiler->Self().SetLocalPosition(kModelOffset);
    meshFiler->castsShadows = true;
    if (destructible && destructionType == DestructionType::PreCalculatedFragments) {
        try {
            PrecalculateFragments(modelIndex);
        } catch (...) {
            // A bad fragment file leaves nothing half made: no impact may find a grid without its fragments.
            meshFiler->Self().Destroy();
            meshFiler = nullptr;
            data = {};
            // OnFirstFrame catches this and logs it with the path. FinishModel is not reached, so
            // no rebuild starts on the emptied grid.
            throw;
        }
    }
    FinishModel();
}

void VoxelObject::FinishModel() {
    if (debug) LogInfo("Creating Mesh...");
    Object& model = meshFiler->Self();
    if (createCollider || startWithPhysics) {
        model.Add<Collider>().SetMesh(nullptr, useConvexCollider);  // It follows whatever mesh is shown.
    }
    if (addVoxelCollider) model.Add<VoxelCollider>().collisionScale = collisionScale;
    // Comes after the collider is added, because MakeDynamic looks that collider up to make it
    // convex.
    if (startWithPhysics) MakeDynamic();
    // The first build is Safe whatever generationType says; resets and impacts use the setting.
    StartRecalculation(GenerationType::Safe);
}

void VoxelObject::MakeDynamic() {
    activeRb = true;
    Object& model = meshFiler->Self();
    if (auto* collider = model.Get<Collider>()) collider->SetConvex(true);
    Constrain(AddBody(model, data.Blocks.size()));
}

void VoxelObject::Constrain(Body& body) const {
    body.freezePosition = constraints.position;
    body.freezeRotation = constraints.rotation;
    body.continuous = collisionMode == CollisionMode::Continuous;
}

Body& VoxelObject::AddBody(Object& piece, std::size_t cells) const {
    return piece.Add<Body>([&](Body& body) {
        // The weight is spread over all cells of the grid, empty ones included. With a totalMass
        // of 100 and 1000 cells, a piece of 50 cells weighs 5, and the whole model, passed with
        // every cell, weighs 100.
        body.mass = totalMass / static_cast<float>(data.Blocks.size()) * static_cast<float>(cells);
        body.drag = drag;
        body.angularDrag = angularDrag;
        body.interpolate = interpolation;
    });
}

void VoxelObject::ResetModel(bool removeFragments) {
    if (!isResetable) {
        LogWarning(
            "You can not reset a Voxel Object that is not set to be resetable. Make sure to check the resetable bool!");
        return;
    }
    if (!meshFiler) return;
    // Routines and jobs must end before the grid is replaced, or an impact still under way would
    // go on removing voxels from the restored one.
    ForceJobDispose();
    destructionPercentage = 0;
    destructible = true;
    // A copy rather than a move, so that the object can be reset again.
    data = dataCopy;

    if (removeFragments) {
        for (const auto& fragment : fragmentsT) {
            if (fragment) fragment->ResetFrag();
        }
    }
    if (removeFragments && destructionType == DestructionType::FragmentationRemoval) {
        for (Component* component : AllComponents()) {
            const auto* piece = dynamic_cast<VoxelStruct*>(component);
            // Broken-off pieces are objects of their own and are in no list here, so they are
            // found by the origin they carry. Pieces of other voxel objects are passed over.
            if (piece && piece->voxOrigin == this) piece->Self().Destroy();
        }
    }
    StartRecalculation(generationType);
}

}  // namespace Shardwork
