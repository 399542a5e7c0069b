#pragma once

namespace Shardwork {

void RegisterVoxelComponents();

}  // namespace Shardwork
