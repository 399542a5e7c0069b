/*
 * Draws a text in the world as meshes, one for each stretch of quads that share a page and a kind.
 * Submit has the lettering brought up to date and rebuilds the meshes only when the quads changed.
 * Opacity, depth test and order are set on the materials at each call, so fading a text needs no
 * new mesh.
 */
#include "engine/text/world_text.h"

namespace Engine {
namespace {

constexpr int kPixelsPerEm = 96;

void AddQuad(MeshData& mesh, const GlyphQuad& quad) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    // The corners go round from bottom left by way of top left, and both triangles share the
    // diagonal from the first to the third.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh.vertices.push_back({Vec3(quad.area.origin + quad.area.size * corner, 0), -kForward,
                                 quad.uv.origin + quad.uv.size * corner, Pack(corner.y > 0 ? quad.top : quad.bottom)});
    }
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

void WorldText::Bind(Binder& settings) {
    BindLettering(settings);
    settings.Value("box", box);
    settings.Value("faceCamera", faceCamera);
    settings.Value("onTop", onTop);
    settings.Value("order", order);
}

void WorldText::CopyFrom(const Component& original) {
    CopyLettering(static_cast<const WorldText&>(original));
}

void WorldText::Submit(const View& view, DrawList& list) {
    // Over a journey through every scene the labels of the world take about half the area of a page of 1024.
    static GlyphAtlas atlas({.mipmaps = true}, 512);
    if (color.a <= 0) return;
    // The box is centred on the object. A size of 0 puts its origin on the object, and the text is
    // aligned around that point.
    if (Typeset(atlas, {box * -0.5f, box}, kPixelsPerEm)) BuildRuns();

    const Mat4 matrix = faceCamera ? Compose(Self().Position(), view.rotation, Self().WorldScale()) : Self().Matrix();
    int runOrder = order;
    for (auto& [mesh, material, isRim] : runs) {
        material.color = kWhite.WithAlpha(isRim ? RimOpacity(color.a) : Clamp01(color.a));
        material.depthTest = !onTop;
        // Each run gets the next order, so that letters come after their rims: with `order` 1, a
        // rim run gets 1 and a letter run 2.
        material.order = runOrder++;
        list.Add(mesh, material, matrix, {.receives = false});
    }
}

void WorldText::BuildRuns() {
    runs.clear();
    for (auto quad = Quads().begin(); quad != Quads().end();) {
        const TexturePtr page = quad->page;
        const bool isRim = quad->isRim;
        MeshData mesh;
        // Only neighbouring quads are joined, which keeps the drawing order of the coats. The
        // first quad always matches itself, so each round of the outer loop moves on.
        for (; quad != Quads().end() && quad->page == page && quad->isRim == isRim; ++quad) AddQuad(mesh, *quad);
        runs.push_back({Mesh(std::move(mesh)),
                        {.texture = page, .repeat = false, .blend = Blend::Alpha, .unlit = true, .decal = true},
                        isRim});
    }
}

}  // namespace Engine
