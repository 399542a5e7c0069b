/*
 * Passes scene loads and reloads on to `Scenes`, with `LoadMode::Single` unless the caller
 * chooses.
 */
#pragma once

#include "engine/prelude.h"

namespace Tools::Helpers::SceneUtils {

inline void LoadSpecificScene(int sceneIndex, LoadMode mode = LoadMode::Single) {
    Scenes::Load(sceneIndex, mode);
}

inline void ReloadScene() {
    Scenes::Reload();
}

}  // namespace Tools::Helpers::SceneUtils
