#pragma once

#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shaded_part.h"
#include "engine/render/statistics.h"
#include "engine/render/view.h"

namespace Engine {

struct Shadowing {
    bool casts = false;
    bool receives = true;
};

/// One mesh to draw. The mesh and the material stay alive until the view is drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 matrix{1};
    Bounds bounds;  ///< In the world.
    float distance = 0;
    bool receivesShadows = false;
    /// Of a receiver, the part of the view outside which no shadow falls on it: less than the whole where drawing it
    /// in pieces spares most of its pixels the shadow map.
    ShadedRects shadowed;
    /// The part of the view that its box covers, so that a frame drawn only in part leaves out what lies beside it.
    ViewRect inView;
    bool fogless = false;      ///< Wholly nearer than where fog begins, so its pixels need not work it out.
    Pass pass = Pass::Opaque;  ///< Where its time is charged, once it is drawn.
};

/// Gathers what one view shows, leaving out what is beside it or lost in the fog.
class DrawList {
public:
    DrawList(const View& view, const Environment& environment);

    /// Shows the mesh's coarser copy, if it has one, where it is small in view.
    void Add(const Mesh& mesh, const Material& material, const Mat4& matrix = Mat4(1), Shadowing shadowing = {});
    /// The same for particles and trails, which the bench times apart from the rest.
    void AddEffect(const Mesh& mesh, const Material& material);
    /// Adds one of many copies of a small mesh that share one material, each with its vertex colours times `tint`.
    /// The copies in view are drawn as one mesh: drawn one by one, each cost the driver more than its pixels. They
    /// cast no shadow, and among themselves keep the order of their pass (far to near for a blended material).
    void AddCopy(const Mesh& mesh, const Material& material, const Mat4& matrix, Color tint);
    /// Puts everything in drawing order, once all has been added.
    void Sort();

    /// Nearest first, so that hidden pixels are never shaded.
    std::span<const DrawItem> Opaque() const { return opaque; }
    /// Farthest first.
    std::span<const DrawItem> Blended() const { return blended; }
    /// What throws a shadow into the view, whether it is in sight itself or not.
    std::span<const DrawItem> Casters() const { return casters; }
    /// The sun's view of the space that has shadows.
    const View& SunView() const { return sunView; }

private:
    struct Copy {
        const Mesh* mesh;
        const Material* material;
        Mat4 matrix;
        Color tint;
        float distance;
    };

    void Add(DrawItem item, Shadowing shadowing, bool effect);
    /// Whether a box is in view and nearer than the fog's end, and how near.
    std::optional<float> NearestInSight(const Material& material, const Bounds& bounds) const;
    /// Makes a mesh of each run of copies of one mesh in one material.
    void MergeCopies();
    /// Joins the small meshes that follow one another in one material and pass into one.
    void MergeRuns(std::vector<DrawItem>& items);
    /// The space that something inside `bounds` can darken.
    Bounds ShadowOf(const Bounds& bounds) const;
    void KeepShadedReceivers(std::vector<DrawItem>& items) const;

    /// Whether a box is small enough in view for its mesh's coarser copy.
    bool FarInView(const Bounds& bounds) const;

    View view;
    Vec3 eye;
    Mat4 worldToClip;
    Frustum frustum;
    float fogReach;
    float fogStart;  ///< Of the fog that the shaders draw, which ends where the lens does.
    bool hasShadows;
    View sunView;
    Frustum sunFrustum;
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> blended;
    std::vector<DrawItem> casters;
    std::vector<Copy> copies;
    std::deque<Mesh> merged;  ///< Lives as long as the list, which its items point into.
};

/// Joins the shadows that overlap in the sun's picture, such as those of one car's parts, until no two do.
std::vector<Bounds> ShadowGroups(std::vector<Bounds> shadows);

/// The parts of a view, whose clip space `sunToClip` reaches from the sun's, where the shadows cast within `groups`,
/// boxes in the sun's picture, can fall on the box `local`, placed there by `localToSun`: none where all fall beside
/// it, and at most `ShadedRects::kMost`.
ShadedRects ShadowsOn(const Bounds& local, const Mat4& localToSun, std::span<const Bounds> groups,
                      const Mat4& sunToClip);

/// Fog begins at this share of its reach; the shaders ramp it up from there.
inline constexpr float kFogStart = 0.12f / 1.12f;

/// The side of the shadow map, in pixels.
inline constexpr int kShadowMapSize = 1024;

}  // namespace Engine
