/*
 * Submits meshes with materials that renderers share until one asks for its own, and measures
 * models in the world.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/binder.h"

namespace Engine {

Material& MeshRenderer::OwnMaterial() {
    // A material set from outside since the last copy differs from `own`, so it is copied afresh.
    if (!own || material != own) material = own = std::make_shared<Material>(material ? *material : Material{});
    return *own;
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(Self().Matrix()) : Bounds{};
}

void MeshRenderer::Bind(Binder& settings) {
    if (const Data& data = settings.TakeAll()) material = ReadMaterial(data);
}

void MeshRenderer::CopyFrom(const Component& original) {
    const auto& from = static_cast<const MeshRenderer&>(original);
    mesh = from.mesh;
    material = from.material;
    castsShadows = from.castsShadows;
    receivesShadows = from.receivesShadows;
    // What was the original's own is copied again, so that neither changes the other's.
    if (from.material == from.own) OwnMaterial();
}

void MeshRenderer::Submit(const View& /*view*/, DrawList& list) {
    if (mesh && material) list.Add(*mesh, *material, Self().Matrix(), {castsShadows, receivesShadows});
}

Bounds WorldBoundsOf(const Object& model) {
    const auto* renderer = model.Get<MeshRenderer>();
    Bounds bounds = renderer && renderer->IsEnabled() ? renderer->WorldBounds() : Bounds{};
    for (const Object* child : model.Children()) {
        // A hidden child takes all below it out of the box; a disabled renderer, only its own
        // mesh.
        if (child->IsActiveSelf()) bounds.Include(WorldBoundsOf(*child));
    }
    return bounds;
}

}  // namespace Engine
