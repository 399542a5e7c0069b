/*
 * Draws overlays as batches of blended triangles, and can repaint just parts of a picture that was
 * kept from before. `Draw` paints the whole overlay at once. For a kept picture, `Prepare`
 * describes the coming frame in `next`, and `DrawKept` compares that with `last`, swaps the two
 * and paints what is needed; `ChangesSince` measures an overlay against `last` to find where they
 * differ. Layers are drawn into textures of their own before the batches that show them, and only
 * when their description has changed. Descriptions hold the versions of textures, so new pixels
 * count as a change even where the vertices are the same.
 */
#include "engine/render/gl/overlay_pass.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <utility>

#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/state.h"

namespace Engine::Gl {
namespace {

constexpr std::array<GpuMesh::Attribute, 3> kAttributes{{
    {2, GL_FLOAT, offsetof(OverlayVertex, position)},
    {2, GL_FLOAT, offsetof(OverlayVertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(OverlayVertex, color)},
}};

bool SameRegion(PixelRegion a, PixelRegion b) {
    return a.min == b.min && a.max == b.max;
}

}  // namespace

// Copies what the overlay holds, so that it can be compared after the overlay has changed.
// Assigning into the old vectors reuses their memory from frame to frame.
void OverlayPass::Drawing::Describe(const Overlay& overlay, Vec2 size, PixelRegion into) {
    vertices.assign(overlay.Vertices().begin(), overlay.Vertices().end());
    indices.assign(overlay.Indices().begin(), overlay.Indices().end());
    batches.clear();
    for (const Overlay::Batch& batch : overlay.Batches()) {
        // `Bind` sends waiting changes before the version is read, so the version stands for the
        // pixels that will be drawn. Zero can mean no texture because versions start at 1.
        const std::uint64_t picture = batch.texture ? Bind(*batch.texture, batch.texture->sampling.repeat).version : 0;
        batches.push_back({picture, batch.clip, batch.firstIndex, batch.indexCount});
    }
    screenSize = size;
    viewport = into;
}

bool OverlayPass::Drawing::operator==(const Drawing& other) const {
    // Bytes, so that a vertex is the same only if it draws the very same pixels.
    return std::ranges::equal(std::as_bytes(std::span(vertices)), std::as_bytes(std::span(other.vertices))) &&
           indices == other.indices && batches == other.batches && screenSize == other.screenSize &&
           SameRegion(viewport, other.viewport);
}

OverlayPass::OverlayPass() : mesh(kAttributes, sizeof(OverlayVertex)), layerMesh(kAttributes, sizeof(OverlayVertex)) {}

void OverlayPass::Draw(const Overlay& overlay, Vec2 screenSize, PixelRegion viewport, FrameStatistics& statistics) {
    if (!overlay.Layers().empty()) {
        GLint bound = 0;
        // Drawing a layer binds another framebuffer, so the caller's is noted here and put back
        // before the batches are drawn.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        DrawLayers(overlay, statistics);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    }
    DrawBatches(overlay, screenSize, viewport, std::nullopt, statistics, false, mesh);
}

// The layers come first because drawing one gives its texture a new version, which `Describe` must
// then record. Unlike `Draw`, this does not put the framebuffer back, so the target has to be
// bound before `DrawKept`.
void OverlayPass::Prepare(const Overlay& overlay, Vec2 screenSize, PixelRegion viewport, FrameStatistics& statistics) {
    DrawLayers(overlay, statistics);
    next.Describe(overlay, screenSize, viewport);
}

void OverlayPass::DrawLayers(const Overlay& overlay, FrameStatistics& statistics) {
    // Pictures are held weakly here, so entries whose picture has been let go are dropped rather
    // than piling up.
    std::erase_if(layersShown, [](const auto& shown) { return shown.first.expired(); });
    for (const Overlay::Layer& layer : overlay.Layers()) {
        RenderTexture& picture = *layer.picture;
        const PixelRegion whole{IVec2(0), picture.Size()};
        // Made on the card first, so that its version below is the one that the drawing gives it.
        GpuTexture& gpu = Bind(picture, false);
        Drawing drawing;
        drawing.Describe(*layer.content, layer.size, whole);
        auto shown =
            std::ranges::find_if(layersShown, [&](const auto& entry) { return entry.first.lock() == layer.picture; });
        if (shown != layersShown.end() && shown->second == drawing) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.name, 0);
        // Clearing obeys the scissor test, so one left on would let old pixels stay outside it.
        glDisable(GL_SCISSOR_TEST);
        SetClearColor(kClear);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawBatches(*layer.content, layer.size, whole, std::nullopt, statistics, false, layerMesh);
        // Left attached, a picture let go would keep its memory.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        // Without a new version, a kept picture that shows this layer would seem unchanged.
        gpu.Changed();
        if (shown == layersShown.end()) shown = layersShown.insert(layersShown.end(), {layer.picture, {}});
        shown->second = std::move(drawing);
    }
}

void OverlayPass::DrawKept(const Overlay& overlay, PixelRegion fresh, PixelRegion open, bool leftOutStand,
                           std::optional<std::pair<PixelRegion, PixelRegion>> stands, FrameStatistics& statistics) {
    // Compared before the swap, after which `last` describes the frame being drawn and `next`
    // holds old vectors for `Describe` to fill again.
    const bool same = kept && next == last;
    std::swap(next, last);
    kept = true;
    const bool leavesOut = same && leftOutStand;
    if (leavesOut) {
        // Pixels marked with `kLeftOutMark` are passed over, and the marks themselves are kept. A
        // picture that has changed is drawn without this test, so that it reaches those pixels
        // too.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_NOTEQUAL, kLeftOutMark, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    // No value means the whole viewport, whereas an empty list means nothing at all.
    std::optional<std::vector<PixelRegion>> only;
    if (same) {
        only = {fresh};
    } else if (fresh != open) {
        const PixelRegion whole = last.viewport;
        // Besides `fresh`, a changed picture needs the full-width bands outside the rows of
        // `open`: in a viewport 100 high with `open` from 20 to 80, these are rows 0 to 20 and 80
        // to 100.
        only = {fresh, {whole.min, {whole.max.x, open.min.y}}, {{whole.min.x, open.max.y}, whole.max}};
    }
    if (stands) {
        const auto [standing, butFor] = *stands;
        std::vector<PixelRegion> parts;
        // Each part is replaced by the pieces of it around `standing`, and its overlap with
        // `butFor` is added back.
        for (const PixelRegion part : only.value_or(std::vector{last.viewport})) {
            const std::vector<PixelRegion> around = Around(part, standing);
            parts.insert(parts.end(), around.begin(), around.end());
            parts.push_back(part.Meet(butFor));
        }
        std::erase_if(parts, [](PixelRegion part) { return part.IsEmpty(); });
        only = std::move(parts);
    }
    DrawBatches(overlay, last.screenSize, last.viewport, std::move(only), statistics, true, mesh);
    if (leavesOut) glDisable(GL_STENCIL_TEST);
}

// Gives no region where the two frames cannot be matched triangle by triangle, so that a caller
// cannot limit its repainting. Otherwise it joins the boxes of all triangles that differ. It binds
// nothing and leaves `last` as it is.
std::optional<PixelRegion> OverlayPass::ChangesSince(const Overlay& overlay, Vec2 screenSize,
                                                     PixelRegion viewport) const {
    const std::vector<OverlayVertex>& vertices = overlay.Vertices();
    const std::vector<std::uint32_t>& indices = overlay.Indices();
    const std::vector<Overlay::Batch>& batches = overlay.Batches();
    // The indices must be equal because those of the overlay are used below to read the old
    // vertices as well as the new.
    if (!kept || screenSize != last.screenSize || !SameRegion(viewport, last.viewport) ||
        vertices.size() != last.vertices.size() || indices != last.indices || batches.size() != last.batches.size()) {
        return std::nullopt;
    }
    const Vec2 scale = Vec2(viewport.Size()) / screenSize;
    PixelRegion changed;
    // A triangle wholly clear changes no pixel, such as the area of a button that shows nothing.
    const auto paints = [](const OverlayVertex& vertex) { return vertex.color != Color32{0, 0, 0, 0}; };
    const auto add = [&](const std::vector<OverlayVertex>& from, std::size_t first, PixelRegion clip) {
        Vec2 low(from[indices[first]].position), high = low;
        bool seen = false;
        for (std::size_t corner = first; corner < first + 3; ++corner) {
            low = glm::min(low, from[indices[corner]].position);
            high = glm::max(high, from[indices[corner]].position);
            seen |= paints(from[indices[corner]]);
        }
        if (!seen) return;
        // Rounded outwards with a pixel to spare on each side: at a scale of 2, an edge from 10.3
        // to 20.3 spans 20.6 to 40.6 and gives 19 to 42 in a viewport that starts at 0.
        const PixelRegion pixels{viewport.min + IVec2(glm::floor(low * scale)) - 1,
                                 viewport.min + IVec2(glm::ceil(high * scale)) + 1};
        changed = changed.Joined(pixels.Meet(clip));
    };
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const Overlay::Batch& batch = batches[b];
        const Drawing::Batch& was = last.batches[b];
        if (batch.firstIndex != was.firstIndex || batch.indexCount != was.indexCount || batch.clip != was.clip) {
            return std::nullopt;
        }
        // A layer counts as repainted whether or not it will be, since its content is not compared
        // here.
        const bool layer = batch.texture && std::ranges::any_of(overlay.Layers(), [&](const Overlay::Layer& shown) {
                               return shown.picture == batch.texture;
                           });
        // A texture with changes still to be sent gets a version that matches no other, so it
        // counts as repainted too. New pixels may show anywhere, so every triangle of the batch is
        // then taken.
        const bool repainted = layer || (batch.texture ? SentVersion(*batch.texture) : 0) != was.picture;
        const PixelRegion clip =
            batch.clip ? viewport.Part({batch.clip->origin / screenSize, batch.clip->size / screenSize}) : viewport;
        // Only whole triangles are visited: 7 indices from 0 give those at 0 and 3.
        for (std::size_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
            bool moved = repainted;
            for (std::size_t corner = i; corner < i + 3 && !moved; ++corner) {
                const std::uint32_t at = indices[corner];
                // Any differing byte counts, so a change of colour or `uv` alone is enough.
                moved = std::memcmp(&vertices[at], &last.vertices[at], sizeof(OverlayVertex)) != 0;
            }
            if (!moved) continue;
            add(vertices, i, clip);
            // The place that a triangle has left needs painting as much as the one it now takes.
            add(last.vertices, i, clip);
        }
    }
    return changed;
}

void OverlayPass::DrawBatches(const Overlay& overlay, Vec2 screenSize, PixelRegion viewport,
                              std::optional<std::vector<PixelRegion>> only, FrameStatistics& statistics, bool marks,
                              GpuMesh& into) {
    if (only) std::erase_if(*only, [&](PixelRegion part) { return part.Meet(viewport).IsEmpty(); });
    // Leaves before anything is uploaded or any state is changed.
    if (overlay.Batches().empty() || (only && only->empty())) return;
    // Leaves `into` bound, as the calls of `DrawIndices` below require.
    into.Upload(std::as_bytes(std::span(overlay.Vertices())), overlay.Indices(), GL_STREAM_DRAW);
    SetViewport(viewport);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    if (marks) {
        // Colours are laid over as usual, but the target's alpha is multiplied by what each
        // triangle lets through: from 1, two layers of alpha 0.5 leave 0.5 and then 0.25.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    const std::vector<std::optional<PixelRegion>> parts =
        only ? std::vector<std::optional<PixelRegion>>(only->begin(), only->end())
             : std::vector<std::optional<PixelRegion>>{std::nullopt};
    // Each part takes all the batches in order, as later ones blend over earlier ones. A pixel
    // lying in two parts would be blended twice, so parts must not overlap.
    for (const std::optional<PixelRegion>& part : parts) {
        for (const Overlay::Batch& batch : overlay.Batches()) {
            std::optional<PixelRegion> cut = part;
            if (batch.clip) {
                // A clip is given in units of the screen and becomes a share of it: an origin of
                // 240 on a screen 960 wide is 0.25.
                const PixelRegion clip =
                    viewport.Part({batch.clip->origin / screenSize, batch.clip->size / screenSize});
                cut = part ? clip.Meet(*part) : clip;
            }
            if (cut && cut->IsEmpty()) continue;
            // Set for every batch, since the one before may have had a cut where this one has
            // none.
            Switch(GL_SCISSOR_TEST, cut.has_value());
            if (cut) SetScissor(*cut);
            if (batch.texture) Bind(*batch.texture, batch.texture->sampling.repeat);
            const Program& program = ProgramFor(batch.texture != nullptr);
            program.Use();
            program.SetPass(Vec4(screenSize, 0, 0));
            const int triangles = into.DrawIndices(batch.firstIndex, batch.indexCount);
            statistics.triangles += triangles;
            statistics[Pass::Interface].triangles += triangles;
            ++statistics.draws;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    // Undoes the separate alpha blending of `marks` for whatever is drawn next.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Both variants share their sources and differ by a define. Each is built when first asked for and
// then kept.
const Program& OverlayPass::ProgramFor(bool textured) {
    std::optional<Program>& program = programs[textured ? 1 : 0];
    if (!program)
        program.emplace(textured ? "#define TEXTURED\n" : "", Shaders::kOverlayVertex, Shaders::kOverlayFragment);
    return *program;
}

}  // namespace Engine::Gl
