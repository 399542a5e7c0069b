/*
 * Bakes the enabled opaque renderers on and below an object into merged meshes, grouped by grid
 * square, material and shadow settings. Merge gathers the pieces with their transforms into the
 * batch object's space, groups them, then joins each group's geometry and disables its renderers.
 * Submit draws the stored chunks with the object's current matrix, which is why the whole can
 * still move. A second Merge adds chunks beside the old ones, and finds nothing twice because
 * merged renderers are disabled.
 */
#include "engine/render/static_batch.h"

#include <map>
#include <tuple>

#include "engine/core/binder.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {
namespace {

struct Piece {
    MeshRenderer* renderer;
    Mat4 toBatch;
};

// An inactive child or one with its own batch cuts off its whole subtree. An object that fails the
// renderer or layer test is merely left out itself, and its children are still visited.
void GatherPieces(const Object& object, const Mat4& toBatch, int layer, std::vector<Piece>& pieces) {
    auto* renderer = object.Get<MeshRenderer>();
    if (renderer && renderer->IsEnabled() && renderer->mesh && renderer->material &&
        renderer->material->blend == Blend::Opaque && object.layer == layer) {
        pieces.push_back({renderer, toBatch});
    }
    for (const Object* child : object.Children()) {
        if (!child->IsActiveSelf() || child->Get<StaticBatch>()) continue;
        const Mat4 local = Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        GatherPieces(*child, toBatch * local, layer, pieces);
    }
}

}  // namespace

void StaticBatch::Merge() {
    std::vector<Piece> pieces;
    GatherPieces(Self(), Mat4(1), Self().layer, pieces);

    std::map<std::tuple<int, int, const Material*, bool, bool>, std::size_t> groupOf;
    std::vector<std::vector<Piece>> groups;
    for (const Piece& piece : pieces) {
        const MeshRenderer& renderer = *piece.renderer;
        const Bounds bounds = renderer.mesh->LocalBounds().Transformed(piece.toBatch);
        // Something as large as the ground would keep its whole chunk from ever being culled.
        if (bounds.IsEmpty() || std::max(bounds.Size().x, bounds.Size().z) > 2 * chunkSize) continue;
        // Flooring keeps squares equal on both sides of zero: with a chunkSize of 20, centres at x
        // = 5 and x = -5 give 0 and -1, where truncation would put both in 0. Height plays no part
        // in the key.
        const IVec3 cell(glm::floor(bounds.Center() / chunkSize));
        // The size of `groups` is the index that a new group is about to get, so the map and the
        // vector stay in step.
        const auto [entry, added] = groupOf.try_emplace(
            {cell.x, cell.z, renderer.material.get(), renderer.castsShadows, renderer.receivesShadows}, groups.size());
        if (added) groups.emplace_back();
        groups[entry->second].push_back(piece);
    }

    for (const std::vector<Piece>& group : groups) {
        MeshData merged;
        for (const Piece& piece : group) {
            merged.Append(piece.renderer->mesh->Geometry(), piece.toBatch);
            piece.renderer->SetEnabled(false);
        }
        const MeshRenderer& first = *group.front().renderer;
        chunks.push_back(
            {std::make_shared<Mesh>(std::move(merged)), first.material, {first.castsShadows, first.receivesShadows}});
    }
}

void StaticBatch::Bind(Binder& settings) {
    settings.Value("chunkSize", chunkSize);
    if (chunkSize <= 0) settings.Take("chunkSize").Fail("must be above 0");
}

// The copy takes the finished chunks too, because the renderers they came from may already be
// disabled and would not be gathered again.
void StaticBatch::CopyFrom(const Component& original) {
    const auto& from = static_cast<const StaticBatch&>(original);
    chunkSize = from.chunkSize;
    chunks = from.chunks;
}

void StaticBatch::Submit(const View& /*view*/, DrawList& list) {
    for (const Chunk& chunk : chunks) list.Add(*chunk.mesh, *chunk.material, Self().Matrix(), chunk.shadowing);
}

}  // namespace Engine
