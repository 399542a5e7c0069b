#pragma once

#include "engine/prelude.h"
#include "voxel/reader/cubeloom.h"

// For callers that cannot wait for a file: the answer comes on a later frame, and a failure is logged.
namespace Shardwork {

/// Fetches a model file of the streaming assets.
Routine LoadAsset(std::string path, std::function<void(const Cubeloom::VoxFile&)> callback);
/// Fetches the text of a fragment file; `notFoundCallback` answers when there is none.
Routine ProcessWebGLFragments(std::string path, std::function<void(const std::string&)> callback,
                              std::function<void()> notFoundCallback);

}  // namespace Shardwork
