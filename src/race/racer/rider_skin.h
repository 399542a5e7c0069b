#pragma once

#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"

/// A jointed body as one thing to dress: every object below it that is tagged "Limb" wears the same texture.
class RiderSkin : public Component {
public:
    const TexturePtr& Texture() const { return material->texture; }
    void SetTexture(TexturePtr texture) { material->texture = std::move(texture); }
    /// Wears the market's skin or dress with that id.
    void Wear(int id);
    /// Shows or hides the body, while its joints and what they carry stay.
    void SetVisible(bool visible);

    void Bind(Binder& settings) override;
    void CopyFrom(const Component& original) override { SetTexture(static_cast<const RiderSkin&>(original).Texture()); }

private:
    MaterialPtr material = std::make_shared<Material>();
    std::vector<Ref<MeshRenderer>> limbs;
};
