#pragma once

#include <optional>

#include "engine/render/drawable.h"

namespace Engine {

/// A soft dark spot under its object: a shadow that costs next to nothing. The template key is "blobShadow".
class BlobShadow : public Drawable {
public:
    Vec2 size{1};    ///< Across and along the object, scaled with it.
    Vec3 offset{0};  ///< From the object to the spot, scaled with it but never turned.
    float opacity = 0.35f;
    /// The height of the floor in the world. With it the spot stays down there, and fades as the object rises.
    std::optional<float> ground;

    void Bind(Binder& settings) override;
    void CopyFrom(const Component& original) override;
    void Submit(const View& view, DrawList& list) override;
};

}  // namespace Engine
