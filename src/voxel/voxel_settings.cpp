/*
 * Ties the names used in settings to the fields of VoxelSettings. BindSettings passes one Binder
 * through three helpers, for meshing, physics and destruction, and each hands it references to the
 * fields themselves. The destruction helper reaches through the five shared groups, so their
 * pointers must be set by then; the constructor sees to that by calling ResetDestructionSettings.
 */
#include "voxel/voxel_settings.h"

namespace Shardwork {
namespace {

void BindMeshing(VoxelSettings& voxels, Binder& settings) {
    settings.Value("path", voxels.path);
    settings.Value("objectScale", voxels.objectScale);
    settings.Choice("pivotType", voxels.pivotType,
                    {{"Standard", PivotType::Standard}, {"Center", PivotType::Center}, {"Min", PivotType::Min}});
    // The default material stays in place unless the settings bring one.
    if (const Data material = settings.Take("material")) voxels.material = ReadMaterial(material);
    settings.Value("debug", voxels.debug);
    // The strings are what settings spell out, independent of the enumerators' names. An
    // enumerator can be renamed freely as long as its string stays.
    settings.Choice(
        "generationType", voxels.generationType,
        {{"Normal", GenerationType::Normal}, {"Safe", GenerationType::Safe}, {"Fast", GenerationType::Fast}});
    // Counted in frames by CreateVoxelMesh. At 0 it does not wait at all and takes the result at
    // once, in the frame that started the build.
    settings.Value("loadingTime", voxels.loadingTime);
    // It also puts a frame between starting and collecting the choice in ReleaseChosenFragments.
    settings.Value("delayRecalculation", voxels.delayRecalculation);
    settings.Value("isResetable", voxels.isResetable);
}

void BindPhysics(VoxelSettings& voxels, Binder& settings) {
    settings.Value("startWithPhysics", voxels.startWithPhysics);
    settings.Value("useConvexCollider", voxels.useConvexCollider);
    settings.Value("addVoxelCollider", voxels.addVoxelCollider);
    settings.Value("collisionScale", voxels.collisionScale);
    settings.Value("totalMass", voxels.totalMass);
    settings.Value("drag", voxels.drag);
    settings.Value("angularDrag", voxels.angularDrag);
    // The two axis sets sit in the nested `constraints`, though their names stand flat beside the
    // others.
    settings.Value("freezePosition", voxels.constraints.position);
    settings.Value("freezeRotation", voxels.constraints.rotation);
    settings.Value("interpolation", voxels.interpolation);
    settings.Choice("collisionMode", voxels.collisionMode,
                    {{"Discrete", CollisionMode::Discrete}, {"Continuous", CollisionMode::Continuous}});
    settings.Value("collapse", voxels.collapse);
    settings.Value("physicsOnCollapse", voxels.physicsOnCollapse);
    // Compared with each falling body by itself, not with their sum: at a limit of 50 a body of 51
    // cells passes it, while two bodies of 30 do not. At the default 0 a single cell is enough.
    settings.Value("collapsePhysicsLimit", voxels.collapsePhysicsLimit);
}

/// In a template the members of the five groups stand beside the other settings.
void BindDestruction(VoxelSettings& voxels, Binder& settings) {
    settings.Value("destructible", voxels.destructible);
    settings.Choice("destructionType", voxels.destructionType,
                    {{"PassiveVoxelRemoval", DestructionType::PassiveVoxelRemoval},
                     {"ActiveVoxelRemoval", DestructionType::ActiveVoxelRemoval},
                     {"FragmentationRemoval", DestructionType::FragmentationRemoval},
                     {"PreCalculatedFragments", DestructionType::PreCalculatedFragments}});
    settings.Value("relativeSize", voxels.relativeSize);
    settings.Value("particle", voxels.particle);
    settings.Value("destroyWhenFullyDestroyed", voxels.destroyWhenFullyDestroyed);
    settings.Value("destroyDestructionPercentage", voxels.destroyDestructionPercentage);
    // The groups are held by shared pointers, and copying a VoxelSettings copies the pointers. A
    // value bound from here on therefore shows in every copy that still shares the group.
    settings.Value("minCollisionMag", voxels.destructionGS->minCollisionMag);
    settings.Value("collisionStrength", voxels.destructionGS->collisionStrength);
    settings.Value("collisionForce", voxels.destructionGS->collisionForce);
    settings.Value("physicsOnCollision", voxels.destructionGS->physicsOnCollision);
    settings.Value("maxVoxelDistance", voxels.destructionGS->maxVoxelDistance);
    settings.Value("collisionClip", voxels.destructionSS->collisionClip);
    settings.Value("soundVolumeScale", voxels.destructionSS->soundVolumeScale);
    settings.Value("minFragmentSize", voxels.destructionFNRS->minFragmentSize);
    // As the maximum is excluded, the defaults 2 and 10 stand for sizes from 2 to 9.
    settings.Value("maxFragmentSize", voxels.destructionFNRS->maxFragmentSize);
    settings.Value("relativeFragmentScale", voxels.destructionFRS->relativeFragmentScale);
    settings.Value("useJobFragmentation", voxels.destructionPFS->useJobFragmentation);
    // The radii matter even when the cut comes from a fragment file, because
    // ReleaseChosenFragments divides by their mean. Going from 2 and 5 to 4 and 6 raises the
    // divisor from 3.5 to 5, so the same impact asks for fewer fragments.
    settings.Value("fragSphereRadiusMin", voxels.destructionPFS->fragSphereRadiusMin);
    settings.Value("fragSphereRadiusMax", voxels.destructionPFS->fragSphereRadiusMax);
}

}  // namespace

// New groups are made instead of resetting the old ones in place, so another VoxelSettings that
// shares the old groups keeps its values. Pointers taken from the groups earlier do not follow the
// change.
void VoxelSettings::ResetDestructionSettings() {
    destructionGS = std::make_shared<DestructionGeneralSettings>();
    destructionSS = std::make_shared<DestructionSoundSettings>();
    destructionFNRS = std::make_shared<DestructionFragmentNRSettings>();
    destructionFRS = std::make_shared<DestructionFragmentRSettings>();
    destructionPFS = std::make_shared<DestructionPreFragmentSettings>();
}

void VoxelSettings::BindSettings(Binder& settings) {
    BindMeshing(*this, settings);
    BindPhysics(*this, settings);
    BindDestruction(*this, settings);
}

}  // namespace Shardwork
