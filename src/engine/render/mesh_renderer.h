#pragma once

#include "engine/render/drawable.h"

namespace Engine {

/// Shows a mesh at its object's place. The template key "material" makes one.
class MeshRenderer : public Drawable {
public:
    MeshPtr mesh;
    MaterialPtr material = DefaultMaterial();  ///< Others may share it: make changes through `OwnMaterial`.
    bool castsShadows = false;                 ///< For near things that move: each caster is drawn twice.
    bool receivesShadows = true;

    /// The material to change for this renderer alone: a copy, made at the first call.
    Material& OwnMaterial();
    Bounds WorldBounds() const;

    void Bind(Binder& settings) override;
    void CopyFrom(const Component& original) override;
    void Submit(const View& view, DrawList& list) override;

private:
    MaterialPtr own;
};

/// The box around every mesh of `model` and below it, but for hidden parts and disabled renderers.
Bounds WorldBoundsOf(const Object& model);

}  // namespace Engine
