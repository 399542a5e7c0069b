/*
 * Reads streaming assets in coroutines that first wait a frame, then hand the content to a
 * callback. Request turns an exception into an empty string, so a failed read and an empty file
 * take the same path.
 */
#include "voxel/reader/streaming_assets.h"
#include "voxel/voxel_object.h"

namespace Shardwork {
namespace {

/// Empty when the request fails.
std::string Request(const std::string& path) {
    try {
        return Cubeloom::StreamingAssets::ReadAll(path);
    } catch (const std::exception& error) {
        LogError(std::string("Error loading web request: ConnectionError, ") + error.what());
        return {};
    }
}

}  // namespace

// The parameters are taken by value because the coroutine still uses them after the caller has
// moved on.
Routine VoxelObject::LoadAsset(std::string path, std::function<void(const Cubeloom::VoxFile&)> callback) {
    co_await NextFrame();
    const std::string body = Request(path);
    if (body.empty()) {
        LogError("Vox file not found!");
    } else {
        callback(Cubeloom::Read(Cubeloom::AsBytes(body)));
    }
}

Routine VoxelObject::ProcessWebGLFragments(std::string path, std::function<void(const std::string&)> callback,
                                           std::function<void()> notFoundCallback) {
    co_await NextFrame();
    const std::string body = Request(path);
    if (body.empty()) {
        notFoundCallback();
    } else {
        callback(body);
    }
    // Runs after either callback, so a missing fragment file still lets the model be finished.
    if (meshFiler) FinishModel();
}

}  // namespace Shardwork
