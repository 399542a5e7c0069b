/*
 * Turns template data into materials that are shared by whoever reads the same data. A text is
 * followed as a name to the data it loads; an object is read field by field. The result goes into
 * a table keyed by the data's identity, so a second read of the same data returns the first
 * material.
 */
#include "engine/render/material.h"

#include <unordered_map>

#include "engine/core/caches.h"
#include "engine/core/data.h"

namespace Engine {
namespace {

Blend ReadBlend(const Data& data) {
    return data.Choice<Blend>({{"opaque", Blend::Opaque}, {"alpha", Blend::Alpha}, {"additive", Blend::Additive}});
}

Material ReadFields(const Data& data) {
    if (!data.IsObject()) data.Fail("expected a material or the name of one");
    data.AllowOnly({"color", "texture", "tiling", "offset", "repeat", "emission", "gloss", "blend", "unlit", "twoSided",
                    "fog", "receivesShadows", "depthTest", "decal", "order", "enabled"});
    Material material;
    material.color = data.Get("color", material.color);
    material.texture = data.Get("texture", material.texture);
    material.tiling = data.Get("tiling", material.tiling);
    material.offset = data.Get("offset", material.offset);
    material.repeat = data.Get("repeat", material.repeat);
    material.emission = data.Get("emission", material.emission);
    material.gloss = data.Get("gloss", material.gloss);
    material.unlit = data.Get("unlit", material.unlit);
    material.twoSided = data.Get("twoSided", material.twoSided);
    material.fog = data.Get("fog", material.fog);
    material.receivesShadows = data.Get("receivesShadows", material.receivesShadows);
    material.depthTest = data.Get("depthTest", material.depthTest);
    material.decal = data.Get("decal", material.decal);
    material.order = data.Get("order", material.order);
    // A see-through colour blends without being asked to, but a written blend is read after it and
    // wins: alpha 0.5 with "opaque" stays opaque.
    if (material.color.a < 1) material.blend = Blend::Alpha;
    if (const Data blend = data["blend"]) material.blend = ReadBlend(blend);
    return material;
}

}  // namespace

const MaterialPtr& DefaultMaterial() {
    static const MaterialPtr material = std::make_shared<Material>();
    return material;
}

MaterialPtr LoadMaterial(std::string_view name) {
    return ReadMaterial(LoadData(name));
}

MaterialPtr ReadMaterial(const Data& data) {
    if (data.IsText()) return ReadMaterial(LoadData(data.As<std::string>()));
    // The entry keeps its data, so that no other value can come to have the same identity.
    static std::unordered_map<const void*, std::pair<Data, MaterialPtr>> known;
    // Made after `known`, so that at exit it is destroyed before the table that its callback uses.
    static const Caches::Member member([] {
        return Caches::DropUnused(
            known, [](const auto& entry) -> const auto& { return entry.second.second; });
    });
    auto found = known.find(data.Identity());
    if (found == known.end()) {
        // The fields are read before the entry goes in, so if reading throws, no half-made
        // material is left in the table.
        found = known.try_emplace(data.Identity(), data, std::make_shared<Material>(ReadFields(data))).first;
    }
    return found->second.second;
}

}  // namespace Engine
