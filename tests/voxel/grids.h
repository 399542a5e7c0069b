#pragma once

#include "engine/core/random.h"
#include "voxel/grid/voxel_data.h"

/// A grid in which about `density` of the cells are active, each in one of `colors` colours.
inline Shardwork::VoxelData NoisyGrid(Engine::IVec3 size, float density, int colors = 1) {
    Engine::Generator chance(size.x);
    Shardwork::VoxelData data(size);
    for (auto& cell : data.Blocks) {
        cell = {{static_cast<std::uint8_t>(chance.Range(0, colors)), 0, 0}, chance.Value() <= density};
    }
    return data;
}
