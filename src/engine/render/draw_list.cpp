#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/render/join_overlapping.h"

namespace Engine {
namespace {

/// How far above and below the shadowed space the sun looks, in radii of that space.
constexpr float kSunDepth = 3;

/// How far, in texels of the shadow map, a shadow's soft rim and the lift of each lookup reach beyond its caster.
constexpr float kShadowReach = 6;

/// A receiver is drawn in pieces when the part of the view where shadows can fall on it is at most this share of
/// what it covers.
constexpr float kWorthPieces = 0.5f;

/// Blended meshes of at most this many vertices, one after another in drawing order in one material, are drawn as
/// one: drawn one by one, each cost the driver more than its pixels.
constexpr std::size_t kSmallMesh = 256;

/// Only what covers this much of the view, of 4, is worth working that part out for.
constexpr float kLargeInView = 0.1f;

bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y;
}

/// Looks along the sunlight at a ball around the near part of `view`. The ball keeps its size as the camera turns and
/// moves by whole pixels of the shadow map, so that shadows do not shimmer.
View FitSunView(const View& view, const Environment& environment) {
    const float reach = std::max(environment.shadowDistance, 1.0f);
    const float radius = std::max(reach * 0.55f, glm::length(view.HalfSizeAt(reach)) * 0.85f);
    const float texel = 2 * radius / kShadowMapSize;
    const Quat rotation = LookRotation(environment.sunDirection);
    Vec3 center = Inverse(rotation) * (view.position + view.Forward() * (reach * 0.55f));
    center = glm::round(center / texel) * texel - kForward * (radius * kSunDepth);
    return {rotation * center,
            rotation,
            {.nearClip = 0, .farClip = 2 * kSunDepth * radius, .orthographic = true, .orthographicSize = radius}};
}

/// Whether a shadow cast within `group` can fall on what lies within `seen`, both in the sun's picture.
bool Reaches(const Bounds& group, const Bounds& seen) {
    return Overlap(group, seen) && group.min.z < seen.max.z;
}

/// Where a box lies in the picture of the sun.
Bounds SeenFrom(const Mat4& worldToSun, const DrawItem& item) {
    return item.mesh->LocalBounds().Transformed(worldToSun * item.matrix);
}

/// Adds `shape` moved by `matrix`, its vertex colours times `tint`. Drawn without its matrix, a mirrored shape keeps
/// its faces outward by winding the other way.
void AppendMoved(MeshData& into, const MeshData& shape, const Mat4& matrix, Color tint) {
    const auto base = static_cast<std::uint32_t>(into.vertices.size());
    const Mat3 normals = NormalMatrix(matrix);
    for (Vertex vertex : shape.vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = normals * vertex.normal;
        if (tint != kWhite) vertex.color = Pack(Unpack(vertex.color) * tint);
        into.vertices.push_back(vertex);
    }
    const bool mirrored = glm::determinant(Mat3(matrix)) < 0;
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        const std::uint32_t second = shape.indices[i + 1], third = shape.indices[i + 2];
        into.indices.insert(into.indices.end(), {base + shape.indices[i], base + (mirrored ? third : second),
                                                 base + (mirrored ? second : third)});
    }
}

}  // namespace

std::vector<Bounds> ShadowGroups(std::vector<Bounds> shadows) {
    JoinOverlapping(
        shadows, [](const Bounds& a, const Bounds& b) { return Overlap(a, b); },
        [](Bounds a, const Bounds& b) {
            a.Include(b);
            return a;
        });
    return shadows;
}

ShadedRects ShadowsOn(const Bounds& local, const Mat4& localToSun, std::span<const Bounds> groups,
                      const Mat4& sunToClip) {
    const Vec3 rim(Vec2(kShadowReach * 2 / kShadowMapSize), 0);
    const Bounds seen = local.Transformed(localToSun);
    ShadedRects shaded = ShadedRects::None();
    for (const Bounds& group : groups) {
        if (!Reaches(group, seen)) continue;
        const std::optional<ViewRect> part =
            ShadedPart(local, localToSun, {group.min - rim, group.max + rim}, sunToClip);
        if (part && part->Area() > 0) shaded.Add(*part);
    }
    return shaded;
}

DrawList::DrawList(const View& view, const Environment& environment)
    : view(view),
      eye(view.position),
      worldToClip(view.WorldToClip()),
      frustum(view),
      fogReach(environment.FogReach()),
      fogStart(environment.FogReach(view.lens.farClip) * kFogStart),
      hasShadows(environment.shadowStrength > 0),
      sunView(FitSunView(view, environment)),
      sunFrustum(sunView) {}

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& matrix, Shadowing shadowing) {
    if (mesh.Geometry().indices.empty()) return;
    const Bounds bounds = mesh.LocalBounds().Transformed(matrix);
    const Mesh* far = FarInView(bounds) ? mesh.FarCopy() : nullptr;
    Add({far ? far : &mesh, &material, matrix, bounds}, shadowing, false);
}

bool DrawList::FarInView(const Bounds& bounds) const {
    const float depth = std::max(glm::dot(bounds.Center() - eye, view.Forward()), view.lens.nearClip);
    return glm::length(bounds.Size()) < kFarCopyPixels / 960 * 2 * view.HalfSizeAt(depth).y;
}

void DrawList::AddEffect(const Mesh& mesh, const Material& material) {
    if (!mesh.Geometry().indices.empty()) Add({&mesh, &material, Mat4(1), mesh.LocalBounds()}, {}, true);
}

void DrawList::AddCopy(const Mesh& mesh, const Material& material, const Mat4& matrix, Color tint) {
    if (mesh.Geometry().indices.empty()) return;
    const Bounds bounds = mesh.LocalBounds().Transformed(matrix);
    if (!NearestInSight(material, bounds)) return;
    const float distance = glm::distance(eye, bounds.Center());
    copies.push_back({&mesh, &material, matrix, tint, material.blend == Blend::Opaque ? distance : -distance});
}

std::optional<float> DrawList::NearestInSight(const Material& material, const Bounds& bounds) const {
    const float nearest = glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
    if ((material.fog && nearest > fogReach) || !frustum.Touches(bounds)) return std::nullopt;
    return nearest;
}

void DrawList::Add(DrawItem item, Shadowing shadowing, bool effect) {
    const Material& material = *item.material;
    if (shadowing.casts && hasShadows && sunFrustum.Touches(item.bounds) && frustum.Touches(ShadowOf(item.bounds))) {
        casters.push_back(item);
    }
    const std::optional<float> inSight = NearestInSight(material, item.bounds);
    if (!inSight) return;
    const float nearest = *inSight;

    item.receivesShadows = shadowing.receives && material.receivesShadows && !material.unlit;
    const Vec3 farthest = glm::max(glm::abs(item.bounds.min - eye), glm::abs(item.bounds.max - eye));
    item.fogless = !material.fog || glm::length(farthest) < fogStart;
    if (material.blend == Blend::Opaque) {
        // Counting the size in puts the ground after what stands on it.
        item.distance = nearest + glm::length(item.bounds.Size());
        opaque.push_back(item);
    } else {
        item.distance = glm::distance(eye, item.bounds.Center());
        item.pass = effect ? Pass::Particles : Pass::Transparent;
        blended.push_back(item);
    }
}

void DrawList::MergeCopies() {
    std::ranges::stable_sort(copies, {},
                             [](const Copy& copy) { return std::tuple(copy.mesh, copy.material, copy.distance); });
    for (auto first = copies.begin(); first != copies.end();) {
        const auto end = std::find_if(first, copies.end(), [&](const Copy& copy) {
            return copy.mesh != first->mesh || copy.material != first->material;
        });
        MeshData data;
        for (auto copy = first; copy != end; ++copy)
            AppendMoved(data, copy->mesh->Geometry(), copy->matrix, copy->tint);
        const Mesh& mesh = merged.emplace_back(std::move(data));
        Add({&mesh, first->material, Mat4(1), mesh.LocalBounds()}, {}, false);
        first = end;
    }
    copies.clear();
}

void DrawList::MergeRuns(std::vector<DrawItem>& items) {
    const auto joins = [](const DrawItem& a, const DrawItem& b) {
        return *a.material == *b.material && a.pass == b.pass && !a.receivesShadows && !b.receivesShadows &&
               a.fogless == b.fogless && a.mesh->Geometry().vertices.size() <= kSmallMesh &&
               b.mesh->Geometry().vertices.size() <= kSmallMesh;
    };
    std::vector<DrawItem> kept;
    kept.reserve(items.size());
    for (auto first = items.begin(); first != items.end();) {
        auto end = first + 1;
        while (end != items.end() && joins(*first, *end)) ++end;
        if (end - first == 1) {
            kept.push_back(*first);
        } else {
            MeshData data;
            for (auto item = first; item != end; ++item)
                AppendMoved(data, item->mesh->Geometry(), item->matrix, kWhite);
            DrawItem joined = *first;
            joined.mesh = &merged.emplace_back(std::move(data));
            joined.matrix = Mat4(1);
            joined.bounds = joined.mesh->LocalBounds();
            kept.push_back(joined);
        }
        first = end;
    }
    items = std::move(kept);
}

void DrawList::Sort() {
    MergeCopies();
    std::ranges::stable_sort(opaque, {}, [](const DrawItem& item) {
        return std::tuple(item.material->order, !item.material->depthTest, item.distance);
    });
    std::ranges::stable_sort(blended, {},
                             [](const DrawItem& item) { return std::pair(item.material->order, -item.distance); });
    KeepShadedReceivers(opaque);
    KeepShadedReceivers(blended);
    MergeRuns(blended);
    for (std::vector<DrawItem>* items : {&opaque, &blended}) {
        for (DrawItem& item : *items) item.inView = CoveredPart(item.mesh->LocalBounds(), worldToClip * item.matrix);
    }
}

Bounds DrawList::ShadowOf(const Bounds& bounds) const {
    const Vec3 cast = sunView.Forward() * sunView.lens.orthographicSize;
    Bounds shadow = bounds;
    shadow.Include(Bounds{bounds.min + cast, bounds.max + cast});
    return shadow;
}

// Reading the shadow map is the dearest part of a pixel, so only what lies behind a caster does it, and of a large
// receiver only the part of the view where a shadow can fall on it.
void DrawList::KeepShadedReceivers(std::vector<DrawItem>& items) const {
    const Mat4 worldToSun = sunView.WorldToClip();
    const Mat4 sunToClip = worldToClip * glm::inverse(worldToSun);
    std::vector<Bounds> shadows;
    for (const DrawItem& caster : casters) shadows.push_back(SeenFrom(worldToSun, caster));
    const std::vector<Bounds> groups = ShadowGroups(std::move(shadows));
    for (DrawItem& item : items) {
        if (!item.receivesShadows) continue;
        const Bounds seen = SeenFrom(worldToSun, item);
        item.receivesShadows = std::ranges::any_of(groups, [&](const Bounds& group) { return Reaches(group, seen); });
        const Bounds& local = item.mesh->LocalBounds();
        const float covered = item.receivesShadows ? CoveredPart(local, worldToClip * item.matrix).Area() : 0;
        if (covered < kLargeInView) continue;
        // Each group is framed apart: framed together with its rival behind the camera, the climb's car had the
        // map read over its platform from the car to the edge of the view, half as many pixels again. A group
        // framed wholly beside the view shades nothing there.
        const ShadedRects shaded = ShadowsOn(local, worldToSun * item.matrix, groups, sunToClip);
        item.receivesShadows = !shaded.IsEmpty();
        if (item.receivesShadows && shaded.Area() <= kWorthPieces * covered) item.shadowed = shaded;
    }
}

}  // namespace Engine
