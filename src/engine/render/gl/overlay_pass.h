#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/program.h"
#include "engine/render/overlay.h"
#include "engine/render/statistics.h"

namespace Engine::Gl {

/// Blends an overlay over the bound framebuffer.
class OverlayPass {
public:
    OverlayPass();

    /// `viewport` is where a screen of `screenSize` units lies in the framebuffer.
    void Draw(const Overlay& overlay, Vec2 screenSize, PixelRegion viewport, FrameStatistics& statistics);
    /// Sends the overlay's pictures that changed, as `DrawKept` is to draw it. Called while the rasteriser is idle, the
    /// sending waits for nothing: once it has work that reads a picture, sending it waits for all of that work, and a
    /// glyph added to a page of text while the scene was being drawn had made the frame 2 ms slower.
    /// The overlay's layers are drawn here too, where they changed.
    void Prepare(const Overlay& overlay, Vec2 screenSize, PixelRegion viewport, FrameStatistics& statistics);
    /// Draws into a picture that keeps its pixels from frame to frame, leaving each pixel's alpha as the share of it
    /// that the overlay leaves uncovered, so that the edge filter can tell the two apart. Where the overlay and its
    /// pictures are as they were when it last drew there, only `fresh`, what has been drawn over since, is drawn
    /// again, less the pixels marked as left out if `leftOutStand`, which nothing has drawn over since: the rest still
    /// shows it. Half of a shop's screen is such a sheet, and drawing it cost the rasteriser as much as the scene
    /// above it; the climb's "Pick your ride" is a panel with the screen's sides open, drawn whole, which cost 6.5 ms
    /// of work a frame.
    /// Where the rest of the picture may not have kept the scene under the overlay, `fresh` within `open`: the overlay
    /// is then drawn again only there and in the rows beyond `open`, which lie under its opaque sheets, and must not
    /// have changed elsewhere. Nor is it drawn in `stands` but for a part of it, where the picture kept what it last
    /// drew, which has not changed there.
    void DrawKept(const Overlay& overlay, PixelRegion fresh, PixelRegion open, bool leftOutStand,
                  std::optional<std::pair<PixelRegion, PixelRegion>> stands, FrameStatistics& statistics);
    /// Where `overlay` would paint other pixels than `DrawKept` last did, with no picture sent first: a picture with
    /// changes still to send, or that is a layer's, counts as changed. None where that may be anywhere.
    std::optional<PixelRegion> ChangesSince(const Overlay& overlay, Vec2 screenSize, PixelRegion viewport) const;
    /// The picture that `DrawKept` drew into is gone, or was drawn over outside what it was told.
    void Forget() { kept = false; }

private:
    /// What an overlay draws, to tell whether drawing it again would draw the same.
    struct Drawing {
        struct Batch {
            std::uint64_t picture = 0;  ///< Its texture's version; none for plain colour.
            std::optional<Area> clip;
            std::uint32_t firstIndex = 0;
            std::uint32_t indexCount = 0;

            bool operator==(const Batch&) const = default;
        };

        std::vector<OverlayVertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Batch> batches;
        Vec2 screenSize{0};
        PixelRegion viewport;

        /// Sends the overlay's textures that changed, and describes what it draws.
        void Describe(const Overlay& overlay, Vec2 screenSize, PixelRegion viewport);
        bool operator==(const Drawing& other) const;
    };

    /// Draws the layers whose pictures do not show what they are to show. Leaves another framebuffer bound.
    void DrawLayers(const Overlay& overlay, FrameStatistics& statistics);
    /// Draws only inside the parts of `only`, if given, from `into`.
    void DrawBatches(const Overlay& overlay, Vec2 screenSize, PixelRegion viewport,
                     std::optional<std::vector<PixelRegion>> only, FrameStatistics& statistics, bool marks,
                     GpuMesh& into);
    const Program& ProgramFor(bool textured);

    GpuMesh mesh;
    GpuMesh layerMesh;  ///< Apart, so that a layer's triangles never wait for the overlay's to be drawn.
    Handle layerFramebuffer{Handle::Kind::Framebuffer};
    /// What each layer's picture was last drawn from.
    std::vector<std::pair<std::weak_ptr<Texture>, Drawing>> layersShown;
    std::array<std::optional<Program>, 2> programs;
    Drawing last, next;  ///< What `DrawKept` drew last, and what it is to draw, as prepared.
    bool kept = false;   ///< Whether `DrawKept`'s picture still shows `last`.
};

}  // namespace Engine::Gl
