/*
 * Gives a mesh a texture that can be painted pixel by pixel, and finds the pixels under a brush
 * through a grid over the surface. Prepare does the setup once: it lays out the mesh, marks the
 * texels that count, builds the grid, paints the start and queues jobs for the other looks. The
 * public calls that need the layout run it first. Paint then moves pixels toward a source picture
 * and raises onPainted with those it changed. Whether a pixel counts is kept in its alpha, so the
 * start texture and the looks carry the same mask.
 */
#include "engine/paint/paintable_texture.h"

#include <algorithm>

#include "engine/core/binder.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {
namespace {

constexpr int kGridCells = 40;  ///< Along the mesh's longest side.
constexpr IVec2 kSightPixels{180, 320};
constexpr float kSightAspect = 0.45f;    ///< The narrowest screen: what it shows, every screen shows.
constexpr float kFacingAtLeast = 0.12f;  ///< A face seen this edge-on or more is out of sight.

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float length2 = glm::dot(along, along);
    // A stroke that does not move has no length to divide by; t stays 0 and the brush is a ball
    // around `from`.
    const float t = length2 > 0 ? std::clamp(glm::dot(point - from, along) / length2, 0.f, 1.f) : 0.f;
    return glm::distance(point, from + along * t);
}

std::uint8_t Toward(std::uint8_t from, std::uint8_t to, float share) {
    const int gap = static_cast<int>(to) - from;
    if (gap == 0) return from;
    // A gap of 100 at a share of 0.25 moves 25. A gap of 3 at 0.1 rounds to 0, which the next step
    // turns into 1.
    int step = static_cast<int>(std::lround(static_cast<float>(gap) * share));
    // Always at least one step, so that a held brush reaches its colour exactly.
    if (step == 0) step = gap > 0 ? 1 : -1;
    return static_cast<std::uint8_t>(from + step);
}

/// The depth of the nearest surface at each pixel of a small picture from the view.
std::vector<float> DepthPicture(const MeshData& mesh, const Mat4& toWorld, const View& view) {
    // Pixels that no triangle covers keep the largest float, so nothing there counts as hidden.
    std::vector<float> depth(static_cast<std::size_t>(kSightPixels.x) * kSightPixels.y,
                             std::numeric_limits<float>::max());
    std::vector<Vec3> projected(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        projected[i] = view.Project(Vec3(toWorld * Vec4(mesh.vertices[i].position, 1)));
        projected[i].x *= static_cast<float>(kSightPixels.x);
        projected[i].y *= static_cast<float>(kSightPixels.y);
    }
    const auto edge = [](Vec3 a, Vec3 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vec3 a = projected[mesh.indices[t]];
        const Vec3 b = projected[mesh.indices[t + 1]];
        const Vec3 c = projected[mesh.indices[t + 2]];
        // A triangle with a corner at or behind the viewer is left out whole, as that corner has
        // no usable place in the picture; it hides nothing.
        if (a.z <= 0 || b.z <= 0 || c.z <= 0) continue;
        const float area = edge(a, b, Vec2(c));
        if (std::abs(area) < 1e-9f) continue;
        // The box is cut to the picture, so a triangle wholly outside it gives an empty loop and
        // no index runs past the array.
        const IVec2 low = glm::max(IVec2(glm::floor(glm::min(glm::min(Vec2(a), Vec2(b)), Vec2(c)))), IVec2(0));
        const IVec2 high = glm::min(IVec2(glm::ceil(glm::max(glm::max(Vec2(a), Vec2(b)), Vec2(c)))), kSightPixels);
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // Dividing by the signed area makes the weights positive inside for either
                // winding, so faces turned away from the view hide things too. The weights add up
                // to 1 and blend the corners' depths.
                const Vec3 w = Vec3(edge(b, c, p), edge(c, a, p), edge(a, b, p)) / area;
                if (w.x < 0 || w.y < 0 || w.z < 0) continue;
                float& nearest = depth[static_cast<std::size_t>(y) * kSightPixels.x + x];
                nearest = std::min(nearest, w.x * a.z + w.y * b.z + w.z * c.z);
            }
        }
    }
    return depth;
}

}  // namespace

void PaintableTexture::Bind(Binder& settings) {
    settings.Value("size", size);
    settings.Value("padding", padding);
    if (const Data given = settings.Take("looks")) {
        for (const Data& look : given.Members()) looks[look.Key()] = look.As<SurfaceLook>();
    }
    settings.Value("start", start);
    // This has to follow the reading of `looks`. Prepare relies on it when it uses the result of
    // find(start) without a check.
    if (!start.empty() && !looks.contains(start)) settings.Take("start").Fail("names no look");
    settings.OptionalLink("seenFrom", seenFrom);
}

void PaintableTexture::Prepare() {
    if (prepared) return;
    prepared = true;
    auto& renderer = Self().Require<MeshRenderer>();
    if (!renderer.mesh) throw ContentError(Self().Describe() + ": a paintable needs a mesh");
    atlas = BuildPaintAtlas(renderer.mesh->Geometry(), IVec2(size), padding);
    // The renderer gets a new mesh, and the one it had is not edited. The order from here matters:
    // MarkCounted and BuildGrid read the atlas, and Dress below reads `counted`.
    renderer.mesh = std::make_shared<Mesh>(atlas.mesh);
    MarkCounted();
    BuildGrid();

    std::vector<Color32> colors(atlas.texels.size());
    if (start.empty()) {
        for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = atlas.texels[i].color;
    } else {
        colors = PaintLook(atlas, looks.find(start)->second);
    }
    texture = std::make_shared<Texture>(Dress(colors), Sampling{.smooth = true});
    for (const auto& [name, look] : looks) {
        if (name == start) continue;
        // Each entry is held by pointer so that its colours keep their address while the job
        // writes to them. The jobs also read `atlas` and `looks`, which must therefore not change
        // while one is running.
        auto& pending = pendingLooks[name] = std::make_unique<PendingLook>();
        pending->job = Job([colors = &pending->colors, &look = look, this] { *colors = PaintLook(atlas, look); });
    }
    Material& material = renderer.OwnMaterial();
    material.texture = texture;
    // The new mesh addresses the texture as one whole sheet, so any repeat, tiling or offset left
    // in the material would show the wrong pixels.
    material.repeat = false;
    material.tiling = Vec2(1);
    material.offset = Vec2(0);
}

const PaintAtlas& PaintableTexture::Atlas() {
    Prepare();
    return atlas;
}

const TexturePtr& PaintableTexture::Current() {
    Prepare();
    return texture;
}

TexturePtr PaintableTexture::Look(const std::string& name) {
    Prepare();
    // A look is made once and then shared: later calls with this name return the same texture.
    if (const auto made = madeLooks.find(name); made != madeLooks.end()) return made->second;
    const auto look = looks.find(name);
    if (look == looks.end()) throw ContentError(Self().Describe() + ": no look \"" + name + "\"");
    std::vector<Color32> colors;
    if (const auto pending = pendingLooks.find(name); pending != pendingLooks.end()) {
        // The job fills `colors`, so it must be complete before they are moved out and before the
        // entry is erased.
        pending->second->job.Complete();
        colors = std::move(pending->second->colors);
        pendingLooks.erase(pending);
    } else {
        // The start look comes this way when it is first asked for, since Prepare queues no job
        // for it.
        colors = PaintLook(atlas, look->second);
    }
    return madeLooks[name] = std::make_shared<Texture>(Dress(colors), Sampling{.smooth = true});
}

void PaintableTexture::StoreState() {
    stored = Current()->Pixels();
}

Picture PaintableTexture::Dress(const std::vector<Color32>& colors) const {
    Picture picture(atlas.size, Color32{0, 0, 0, 0});
    for (std::size_t i = 0; i < atlas.texels.size(); ++i) {
        Color32 color = colors[i];
        // The alpha of the look's own colour is dropped here, because this channel carries the
        // mask.
        color.a = counted[i] ? kCountedAlpha : kUncountedAlpha;
        picture.pixels[atlas.texels[i].pixel] = color;
    }
    return picture;
}

void PaintableTexture::MarkCounted() {
    counted.assign(atlas.texels.size(), true);
    for (std::size_t i = 0; i < counted.size(); ++i) counted[i] = !atlas.texels[i].border;
    // Without a viewpoint, every texel that is not border counts.
    if (!seenFrom) return;

    View view{.position = seenFrom->Position(), .rotation = seenFrom->Rotation(), .aspect = kSightAspect};
    if (const auto* camera = seenFrom->Get<Camera>()) view.lens = camera->lens;
    const Mat4& toWorld = Self().Matrix();
    const Mat3 turnNormal = NormalMatrix(toWorld);
    // The picture is drawn from the mesh itself, so only its own parts can hide a texel; other
    // objects are not considered.
    const std::vector<float> depth = DepthPicture(atlas.mesh, toWorld, view);
    const auto nearestAround = [&](int x, int y) {
        // The farthest of the neighbours, so that a pixel on an outline is given the benefit of the doubt.
        float farthest = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = std::clamp(x + dx, 0, kSightPixels.x - 1);
                const int py = std::clamp(y + dy, 0, kSightPixels.y - 1);
                farthest = std::max(farthest, depth[static_cast<std::size_t>(py) * kSightPixels.x + px]);
            }
        }
        return farthest;
    };
    for (std::size_t i = 0; i < counted.size(); ++i) {
        if (!counted[i]) continue;
        const SurfaceTexel& texel = atlas.texels[i];
        const Vec3 world = Vec3(toWorld * Vec4(texel.position, 1));
        const Vec3 normal = glm::normalize(turnNormal * texel.normal);
        const Vec3 seen = view.Project(world);
        const bool inside = seen.z > 0 && seen.x >= 0 && seen.x < 1 && seen.y >= 0 && seen.y < 1;
        const bool facing = glm::dot(normal, glm::normalize(view.position - world)) > kFacingAtLeast;
        // The slack keeps a surface from hiding itself through the coarse depth picture, and it
        // grows with distance: at a depth of 10 it is 0.02 + 0.1 = 0.12. The bounds test comes
        // first, so the pixel looked up lies within the picture.
        counted[i] = inside && facing &&
                     seen.z <= nearestAround(static_cast<int>(seen.x * kSightPixels.x),
                                             static_cast<int>(seen.y * kSightPixels.y)) +
                                   0.02f + 0.01f * seen.z;
    }
}

void PaintableTexture::BuildGrid() {
    Bounds bounds;
    for (const SurfaceTexel& texel : atlas.texels) bounds.Include(texel.position);
    // With no texels `cellStart` stays empty, which Paint takes as a sign that there is nothing to
    // do.
    if (bounds.IsEmpty()) return;
    const Vec3 extent = bounds.Size();
    // A longest side of 5 gives cells of 0.125. The lower limit keeps the size above zero when all
    // texels lie at one point.
    cellSize = std::max(std::max(extent.x, std::max(extent.y, extent.z)) / kGridCells, 1e-4f);
    gridOrigin = bounds.min;
    // The extra cell holds points on the far side: 5 / 0.125 is 40, so 41 cells are needed for
    // indices 0 to 40.
    cells = glm::max(IVec3(glm::floor(extent / cellSize)) + 1, IVec3(1));
    const auto cellOf = [&](Vec3 point) {
        const IVec3 cell = glm::clamp(IVec3(glm::floor((point - gridOrigin) / cellSize)), IVec3(0), cells - 1);
        return static_cast<std::size_t>(cell.x + cells.x * (cell.y + cells.y * cell.z));
    };
    cellStart.assign(static_cast<std::size_t>(cells.x) * cells.y * cells.z + 1, 0);
    // Counts go one place up so that the running sum turns them into starts. Cells with 2, 0 and 3
    // texels give 0, 2, 2, 5: cell c owns the entries from cellStart[c] up to, but not including,
    // cellStart[c + 1].
    for (const SurfaceTexel& texel : atlas.texels) ++cellStart[cellOf(texel.position) + 1];
    for (std::size_t c = 1; c < cellStart.size(); ++c) cellStart[c] += cellStart[c - 1];
    texelsByCell.resize(atlas.texels.size());
    // A copy of the starts serves as write positions, since `cellStart` itself must stay as it is
    // for Paint.
    std::vector<std::uint32_t> filled(cellStart.begin(), cellStart.end() - 1);
    for (std::size_t i = 0; i < atlas.texels.size(); ++i) {
        texelsByCell[filled[cellOf(atlas.texels[i].position)]++] = static_cast<std::uint32_t>(i);
    }
}

void PaintableTexture::Paint(const PaintStroke& stroke, const Picture& source) {
    Prepare();
    if (source.size != atlas.size || cellStart.empty() || stroke.radius <= 0) return;
    const Vec3 low = glm::min(stroke.from, stroke.to) - stroke.radius;
    const Vec3 high = glm::max(stroke.from, stroke.to) + stroke.radius;
    // Clamping means that a stroke beside the mesh still visits the outermost cells; the distance
    // test below rejects their texels.
    const IVec3 first = glm::clamp(IVec3(glm::floor((low - gridOrigin) / cellSize)), IVec3(0), cells - 1);
    const IVec3 last = glm::clamp(IVec3(glm::floor((high - gridOrigin) / cellSize)), IVec3(0), cells - 1);
    const bool anySide = stroke.facing == Vec3(0);
    // Kept below 1 because the fade divides by 1 - solid.
    const float solid = std::clamp(stroke.hardness, 0.f, 0.999f);
    const Picture& pixels = texture->Pixels();

    changes.clear();
    // The region starts inside out, so the first changed pixel sets both of its corners.
    PixelRegion region{IVec2(atlas.size), IVec2(0)};
    for (int z = first.z; z <= last.z; ++z) {
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const std::size_t cell = static_cast<std::size_t>(x + cells.x * (y + cells.y * z));
                for (std::uint32_t k = cellStart[cell]; k < cellStart[cell + 1]; ++k) {
                    const SurfaceTexel& texel = atlas.texels[texelsByCell[k]];
                    const float distance = DistanceToSegment(texel.position, stroke.from, stroke.to) / stroke.radius;
                    if (distance >= 1) continue;
                    if (!anySide && glm::dot(texel.normal, stroke.facing) <= 0) continue;
                    // With a hardness of 0.5, a texel at 0.75 of the radius has a fade of 0.5. The
                    // smooth curve keeps that at 0.5, so a strength of 0.5 gives a share of 0.25.
                    const float fade = distance <= solid ? 1 : 1 - (distance - solid) / (1 - solid);
                    const float share = stroke.strength * fade * fade * (3 - 2 * fade);
                    const Color32 now = pixels.pixels[texel.pixel];
                    const Color32 goal = source.pixels[texel.pixel];
                    // The alpha stays as it was, or painting would alter which pixels count.
                    const Color32 next{Toward(now.r, goal.r, share), Toward(now.g, goal.g, share),
                                       Toward(now.b, goal.b, share), now.a};
                    // Pixels already at their goal are not reported, so holding the brush over
                    // finished paint raises no event.
                    if (next == now) continue;
                    changes.push_back({texel.pixel, next});
                    const IVec2 at(static_cast<int>(texel.pixel % atlas.size.x),
                                   static_cast<int>(texel.pixel / atlas.size.x));
                    region.min = glm::min(region.min, at);
                    region.max = glm::max(region.max, at + 1);
                }
            }
        }
    }
    if (changes.empty()) return;
    // Edits wait until the whole stroke is known, so that one call covers their region and a
    // stroke that changes nothing leaves the texture alone.
    Picture& edited = texture->Edit(region);
    changedPixels.clear();
    for (const Change& change : changes) {
        edited.pixels[change.pixel] = change.color;
        changedPixels.push_back(change.pixel);
    }
    // Listeners get a reference to a buffer that the next stroke clears, so they must copy what
    // they want to keep.
    onPainted.Raise(changedPixels);
}

}  // namespace Engine
