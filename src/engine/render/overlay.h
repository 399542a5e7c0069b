#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace Engine {

struct OverlayVertex {
    Vec2 position{0};  ///< In screen units from the bottom left.
    Vec2 uv{0};        ///< From the picture's bottom left.
    Color32 color;     ///< Multiplies the texture.
};

/// The flat triangles that are blended over the finished scene, in the order in which they were added.
class Overlay {
public:
    /// A run of `Indices()` that one draw covers.
    struct Batch {
        TexturePtr texture;  ///< None for plain colour.
        std::optional<Area> clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    /// Another overlay, to be drawn into `picture` before this one is drawn, which shows it. Its units from the
    /// picture's bottom left are the screen's, and `size` of them cover the picture.
    struct Layer {
        const Overlay* content = nullptr;
        RenderTexturePtr picture;
        Vec2 size{0};
    };

    void Clear();
    /// Cuts what is added from now on to `area`, in screen units.
    void SetClip(std::optional<Area> area) { clip = area; }
    const std::optional<Area>& Clip() const { return clip; }

    /// Triangles of either winding; `triangles` counts from the first of `corners`.
    void Add(const TexturePtr& texture, std::span<const OverlayVertex> corners,
             std::span<const std::uint32_t> triangles);
    /// A convex outline, such as the four corners of a turned rectangle.
    void AddFan(const TexturePtr& texture, std::span<const OverlayVertex> corners);
    void AddRectangle(const TexturePtr& texture, Area area, Color color, Area uv = {Vec2(0), Vec2(1)});
    /// Tells that what has been added paints all of `area`, in screen units, fully opaque, so that the scene under it
    /// need not be drawn.
    /// Joins it to the covers before it where they make one rectangle, as the pieces of a sliced image do, so that
    /// what is left out around each cover for the edge filter is not left out between them too.
    void AddCover(Area area);
    /// Adds what `other` draws, and what it covers, moved by `offset` and cut to the clip of this overlay.
    void Append(const Overlay& other, Vec2 offset);
    /// Adds only what `other` covers, so moved and cut.
    void AppendCovers(const Overlay& other, Vec2 offset);
    /// Has `layer.content` drawn into `layer.picture`, where it changed since that was last drawn, before this
    /// overlay is drawn. It must last until then.
    void AddLayer(Layer layer) { layers.push_back(std::move(layer)); }

    const std::vector<OverlayVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }
    const std::vector<Area>& Covers() const { return covers; }
    const std::vector<Layer>& Layers() const { return layers; }

private:
    /// Stores `corners`, counts `indexCount` into the batch that fits, and returns the index of the first corner.
    std::uint32_t Begin(const TexturePtr& texture, std::span<const OverlayVertex> corners, std::size_t indexCount);

    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Area> covers;
    std::vector<Layer> layers;
    std::optional<Area> clip;
};

}  // namespace Engine
