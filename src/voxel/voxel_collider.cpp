/*
 * Decides which collisions reach a voxel object. OnCollisionEnter searches the parents first and
 * then the children, and asks Ram only about an object found through the parents. Ram notes the
 * contact in hasExecutedScaleEffect, and until OnCollisionExit clears it, further hits do not
 * raise `rammed` again.
 */
#include "voxel/voxel_collider.h"

#include "voxel/voxel_object.h"

namespace Shardwork {

void VoxelCollider::Bind(Binder& settings) {
    settings.Value("collisionScale", collisionScale);
    settings.Value("onlyDetectRb", onlyDetectRb);
}

void VoxelCollider::OnCollisionEnter(const Collision& collision) {
    const Object& other = collision.other.Self();
    if (onlyDetectRb && !collision.other.AttachedBody()) return;
    VoxelObject* voxels = other.GetInParent<VoxelObject>();
    if (voxels && !onlyDetectRb && !Ram(*voxels)) return;
    if (!voxels) voxels = other.GetInChildren<VoxelObject>();
    if (voxels) voxels->OnVoxelCollision(collision, collisionScale);
}

bool VoxelCollider::Ram(VoxelObject& voxels) {
    const bool big = voxels.voxelSize == VoxelSize::Big;
    // A Rammer of level 10 is turned away from a big object and one of level 11 passes; having no
    // Rammer counts as too low.
    if (big && (!aiCar || aiCar->level < kLevelForBigObjects)) return false;
    if (!hasExecutedScaleEffect) {
        hasExecutedScaleEffect = voxels;
        rammed.Raise();
    }
    if (!big) hitSmallObject.Raise();
    return true;
}

void VoxelCollider::OnCollisionExit(const Collision& collision) {
    if (collision.other.Self().GetInParent<VoxelObject>()) hasExecutedScaleEffect = nullptr;
}

}  // namespace Shardwork
