#pragma once

namespace Engine {

/// Gives templates the keys "material", "shadows", "blobShadow", "batch", "camera" and "environment".
void RegisterRenderComponents();

}  // namespace Engine
