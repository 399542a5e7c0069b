/*
 * Registers the voxel components under fixed text names, of which only the sound manager's has a
 * "Voxel." prefix.
 */
#include "voxel/components.h"

#include "voxel/sound_manager.h"
#include "voxel/voxel_collider.h"
#include "voxel/voxel_object.h"

namespace Shardwork {

void RegisterVoxelComponents() {
    RegisterComponent<VoxelObject>("VoxelObject");
    RegisterComponent<VoxelCollider>("VoxelCollider");
    RegisterComponent<SoundManager>("Voxel.SoundManager");
}

}  // namespace Shardwork
