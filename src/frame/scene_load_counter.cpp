/*
 * Reads the stored count on the first frame, 1 when nothing is stored, and only then listens for
 * scene loads to raise it.
 */
#include "frame/scene_load_counter.h"

#include "engine/storage/preferences.h"

namespace {

constexpr const char* kCountKey = "Count";
constexpr int kFirstCount = 1;

}  // namespace

void SceneLoadCounter::OnFirstFrame() {
    SceneLoadCount = Preferences::GetInt(kCountKey, kFirstCount);
    Scenes::loaded.Subscribe(this, &SceneLoadCounter::OnSceneLoaded);
}

void SceneLoadCounter::OnSceneLoaded() {
    if (Scenes::ActiveIndex() != SceneLoadCount) SceneLoadCount = Preferences::AddInt(kCountKey, 1, kFirstCount);
}
