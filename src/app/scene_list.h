#pragma once

#include "engine/core/scene.h"

namespace App {

/// Every scene, by build index. Some are loaded by their index, so the order is fixed.
std::vector<Engine::SceneEntry> SceneList();

}  // namespace App
