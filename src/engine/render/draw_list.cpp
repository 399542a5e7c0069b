#include "engine/render/draw_list.h"

#include <tuple>

namespace Engine {
namespace {

/// How far above and below the shadowed space the sun looks, in radii of that space.
constexpr float kSunDepth = 3;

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

/// Where a box lies in the picture of the sun.
Bounds SeenFrom(const Mat4& worldToSun, const DrawItem& item) {
    return item.mesh->LocalBounds().Transformed(worldToSun * item.matrix);
}

}  // namespace

DrawList::DrawList(const View& view, const Environment& environment)
    : eye(view.position),
      frustum(view),
      fogReach(environment.FogReach()),
      fogStart(environment.FogReach(view.lens.farClip) * kFogStart),
      hasShadows(environment.shadowStrength > 0),
      sunView(FitSunView(view, environment)),
      sunFrustum(sunView) {}

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& matrix, Shadowing shadowing) {
    if (!mesh.Geometry().indices.empty())
        Add({&mesh, &material, matrix, mesh.LocalBounds().Transformed(matrix)}, shadowing, false);
}

void DrawList::AddEffect(const Mesh& mesh, const Material& material) {
    if (!mesh.Geometry().indices.empty()) Add({&mesh, &material, Mat4(1), mesh.LocalBounds()}, {}, true);
}

void DrawList::Add(DrawItem item, Shadowing shadowing, bool effect) {
    const Material& material = *item.material;
    if (shadowing.casts && hasShadows && sunFrustum.Touches(item.bounds) && frustum.Touches(ShadowOf(item.bounds))) {
        casters.push_back(item);
    }
    const float nearest = glm::distance(eye, glm::clamp(eye, item.bounds.min, item.bounds.max));
    if ((material.fog && nearest > fogReach) || !frustum.Touches(item.bounds)) return;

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

void DrawList::Sort() {
    std::ranges::stable_sort(opaque, {}, [](const DrawItem& item) {
        return std::tuple(item.material->order, !item.material->depthTest, item.distance);
    });
    std::ranges::stable_sort(blended, {},
                             [](const DrawItem& item) { return std::pair(item.material->order, -item.distance); });
    KeepShadedReceivers(opaque);
    KeepShadedReceivers(blended);
}

Bounds DrawList::ShadowOf(const Bounds& bounds) const {
    const Vec3 cast = sunView.Forward() * sunView.lens.orthographicSize;
    Bounds shadow = bounds;
    shadow.Include(Bounds{bounds.min + cast, bounds.max + cast});
    return shadow;
}

// Reading the shadow map is the dearest part of a pixel, so only what lies behind a caster does it.
void DrawList::KeepShadedReceivers(std::vector<DrawItem>& items) const {
    const Mat4 worldToSun = sunView.WorldToClip();
    std::vector<Bounds> shadows;
    for (const DrawItem& caster : casters) shadows.push_back(SeenFrom(worldToSun, caster));
    for (DrawItem& item : items) {
        if (!item.receivesShadows) continue;
        const Bounds seen = SeenFrom(worldToSun, item);
        item.receivesShadows = std::ranges::any_of(shadows, [&](const Bounds& shadow) {
            return shadow.min.x < seen.max.x && shadow.max.x > seen.min.x && shadow.min.y < seen.max.y &&
                   shadow.max.y > seen.min.y && shadow.min.z < seen.max.z;
        });
    }
}

}  // namespace Engine
