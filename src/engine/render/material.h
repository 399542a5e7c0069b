#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/texture.h"

namespace Engine {

class Data;

enum class Blend : std::uint8_t { Opaque, Alpha, Additive };

/// How a mesh is painted. It works together with each vertex's own colour and `Finish`.
struct Material {
    Color color = kWhite;
    TexturePtr texture;
    Vec2 tiling{1};
    Vec2 offset{0};
    bool repeat = true;       ///< Whether the texture tiles beyond 0 to 1.
    Color emission = kBlack;  ///< Added after lighting.
    float gloss = 1;          ///< Multiplies the gloss of the vertices.
    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool twoSided = false;
    bool fog = true;
    bool receivesShadows = true;
    bool depthTest = true;  ///< Without it the mesh shows through whatever was drawn before it.
    bool decal = false;     ///< Wins against a surface that it lies flat on.
    int order = 0;          ///< Higher is drawn later; blended meshes always follow opaque ones.

    bool operator==(const Material&) const = default;
};

using MaterialPtr = std::shared_ptr<Material>;

/// Plain white, for meshes whose vertices carry their colours.
const MaterialPtr& DefaultMaterial();
/// The material in the file of that name. Every caller gets the same one.
MaterialPtr LoadMaterial(std::string_view name);
/// A material from a template: the name of a shared one, or its fields.
MaterialPtr ReadMaterial(const Data& data);

}  // namespace Engine
