#pragma once

#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"

namespace MySDK {

/// Scrolls the texture of one object, by moving the coordinates in a copy of its mesh.
class UVPanner : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Remap(Vec2 scale, Vec2 shift) const;

    float AnimationSpeed = 0;
    Vec2 UVPanDirection{0};
    Vec2 UVScale{1};
    Ref<MeshRenderer> MeshFilter;  ///< The object's own unless told.
    MeshPtr m_Mesh;
};

/// Scrolls the texture of a shared material, and so of every object that wears it.
class UVPannerPerformance : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFrame() override;

private:
    MaterialPtr Material;     ///< The object's own unless told.
    std::string TextureName;  ///< Any name means the one texture that a material has.
    float AnimationSpeed = 0;
    Vec2 AnimationDir{0};
    Vec2 m_TextureOffset{0};
};

}  // namespace MySDK
