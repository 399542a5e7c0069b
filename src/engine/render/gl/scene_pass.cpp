#include "engine/render/gl/scene_pass.h"

#include <array>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/caches.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/scene_shaders.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/state.h"
#include "engine/render/join_overlapping.h"
#include "engine/render/sky_rows.h"

namespace Engine::Gl {
namespace {

/// What a program does. A software rasteriser runs both sides of a branch, so these are decided when it is built.
enum Feature : unsigned {
    kLit = 1,
    kShadowed = 2,
    kTextured = 4,
    kSky = 8,
    kStars = 16,
    kFogless = 32,
    kVertexLit = 64,  ///< In place of `kLit`.
    kOneFogColour = 128,
    kNoSunGlow = 256,
    kEmissive = 512,
};

constexpr std::array<std::pair<Feature, const char*>, 9> kFeatureNames{{{kLit, "LIT"},
                                                                        {kShadowed, "SHADOWED"},
                                                                        {kTextured, "TEXTURED"},
                                                                        {kStars, "STARS"},
                                                                        {kFogless, "FOGLESS"},
                                                                        {kVertexLit, "VERTEX_LIT"},
                                                                        {kOneFogColour, "ONE_FOG_COLOUR"},
                                                                        {kNoSunGlow, "NO_SUN_GLOW"},
                                                                        {kEmissive, "EMISSIVE"}}};

/// Of the sun's glow on the sky, the share where it adds under half a level of a channel.
constexpr float kFaintestGlow = 0.45f;

/// What every program of a view may leave out of the sky's colour: the sun's glow where every way that it looks lies
/// far enough from the sun for the glow to add under half a level, and the rest too where every way also runs below
/// the horizon, since the sky's colour that fog takes is then its bottom alike all over, as a camera looking down on a
/// town sees it.
unsigned SkyLeftOut(const View& view, const Environment& environment) {
    if (view.lens.orthographic) return 0;
    const float spread = std::tan(Radians(view.lens.fieldOfView) / 2);
    const Vec3 right = view.Right() * spread * view.aspect, up = view.Up() * spread;
    const Vec3 toSun = Normalized(-environment.sunDirection);
    // Each way's height runs straight across the view, so its corners bound it; the sun's glow is looked at along the
    // sides too.
    bool below = true;
    for (const Vec2 at : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(0, -1), Vec2(0, 1), Vec2(-1, 0),
                          Vec2(1, 0), Vec2(0)}) {
        const Vec3 way = Normalized(view.Forward() + right * at.x + up * at.y);
        if (glm::dot(way, toSun) > kFaintestGlow) return 0;
        below = below && way.y < 0;
    }
    return kNoSunGlow | (below ? kOneFogColour : 0u);
}

/// A mesh whose vertices are at most this glossy, times its material's gloss, is matte: its highlight is faint
/// enough that light worked out at the corners of its faces loses no more than a few levels of a channel.
constexpr float kMatteGloss = 8;

/// A faint lamp over the camera's shoulder gives shape and shine to the side that the sun does not reach.
const Vec3 kToFill{-0.55f, 0.55f, -0.6f};

/// How far a pixel covers what is behind it, in the order of `Blend`.
constexpr std::array<float, 3> kCover{2, 1, 0};

/// What the vertex shader knows of one mesh. `Shaders::kMeshVertex` names the spare fourth components.
struct ItemBlock {
    Mat4 objectToWorld;
    Vec4 normalX, normalY, normalZ;
    Vec4 color, emission, mapping;
};

Vec4 Channels(Color color, float fourth = 0) {
    return {color.r, color.g, color.b, fourth};
}

ItemBlock DescribeItem(const DrawItem& item) {
    const Material& material = *item.material;
    const Mat3 normals = NormalMatrix(item.matrix);
    return {item.matrix,
            {normals[0], material.gloss},
            {normals[1], material.fog},
            {normals[2], kCover[static_cast<std::size_t>(material.blend)]},
            Channels(material.color, material.color.a),
            Channels(material.emission),
            {material.tiling, material.offset}};
}

unsigned FeaturesOf(const DrawItem& item) {
    const Material& material = *item.material;
    const Color glow = material.emission;
    return (material.unlit ? 0u : kLit) | (item.receivesShadows ? kShadowed : 0u) |
           (material.texture ? kTextured : 0u) | (item.fogless ? kFogless : 0u) |
           (glow.r > 0 || glow.g > 0 || glow.b > 0 ? kEmissive : 0u);
}

/// The features for what no shadow reaches of an item. A flat, matte, plain face is lit alike all over, so there it
/// is lit at its corners: the town's streets so lit took 0.24 ms off its frame.
unsigned Unshadowed(unsigned features, const DrawItem& item) {
    features &= ~kShadowed;
    const Material& material = *item.material;
    const bool alike = (features & kLit) && !material.texture && !material.twoSided &&
                       static_cast<float>(item.mesh->MostGloss()) * material.gloss <= kMatteGloss &&
                       item.mesh->IsFlat();
    return alike ? (features & ~kLit) | kVertexLit : features;
}

void ApplyState(const Material& material) {
    const bool opaque = material.blend == Blend::Opaque;
    Switch(GL_BLEND, !opaque);
    glDepthMask(opaque);
    glDepthFunc(material.depthTest ? GL_LEQUAL : GL_ALWAYS);
    Switch(GL_CULL_FACE, !material.twoSided);
    Switch(GL_POLYGON_OFFSET_FILL, material.decal);
    if (material.texture) Bind(*material.texture, material.repeat);
}

/// The pixels of `region` that a rectangle of its view may touch, with one more on each side so that rounding never
/// cuts an edge.
PixelRegion InPixels(const ViewRect& rect, PixelRegion region) {
    const auto pixel = [&](Vec2 at, float round) {
        return IVec2(Vec2(region.min) + (at * 0.5f + 0.5f) * Vec2(region.Size()) + round);
    };
    return PixelRegion{pixel(rect.min, -1), pixel(rect.max, 2)}.Meet(region);
}

/// Where a receiver reads the shadow map, within the pixels that it may paint.
PixelRegion ShadingOf(const DrawItem& item, PixelRegion pixels, PixelRegion region) {
    if (!item.receivesShadows) return {};
    if (item.shadowed.IsWhole()) return pixels;
    PixelRegion shading;
    for (const ViewRect& part : item.shadowed.Parts()) shading = shading.Joined(InPixels(part, region).Meet(pixels));
    return shading;
}

/// Hashes what tells one item of a drawing from another, to find it again among those of the frame before.
std::uint64_t KeyOf(const Mesh* mesh, std::uint64_t revision, std::uint64_t picture, const Mat4& matrix) {
    std::uint64_t key = std::hash<const void*>{}(mesh) ^ (revision * 0x9e3779b97f4a7c15ull) ^ (picture << 17);
    std::array<std::uint32_t, 16> words{};
    std::memcpy(words.data(), &matrix, sizeof words);
    for (const std::uint32_t word : words) key = (key ^ word) * 0x100000001b3ull;
    return key;
}

/// Draws only inside `drawn`, with the scissor off where it is the whole surface.
void Clip(PixelRegion drawn, IVec2 surface) {
    SetScissor(drawn);
    Switch(GL_SCISSOR_TEST, drawn.min != IVec2(0) || drawn.max != surface);
}

/// Gives the hidden parts a depth that no pixel passes, so that nothing there is shaded, and marks them so.
void KeepOut(std::span<const PixelRegion> hidden, PixelRegion drawn) {
    glClearDepthf(0);
    glClearStencil(kLeftOutMark);
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRegion& part : hidden) {
        const PixelRegion cut = part.Meet(drawn);
        if (cut.IsEmpty()) continue;
        SetScissor(cut);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    glClearDepthf(1);
    glClearStencil(0);
}

void Begin(const SceneTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.surface.Framebuffer());
    SetViewport(target.region);
    const PixelRegion drawn = target.only.value_or(target.region);
    Clip(drawn, target.surface.Size());
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClearStencil(0);
    SetClearColor(target.fill.value_or(kClear));
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (target.fill ? GL_COLOR_BUFFER_BIT : 0));
    if (!target.hidden.empty()) {
        KeepOut(target.hidden, drawn);
        Clip(drawn, target.surface.Size());
    }
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPolygonOffset(-1, -4);
}

}  // namespace

void ScenePass::Draw(const View& view, const Environment& environment, const DrawList& list, const SceneTarget& target,
                     FrameStatistics& statistics) {
    // Each program holds up to a megabyte for good. A new scene builds again those that it draws with, from the
    // rasteriser's disk cache, so that a journey through every scene holds no more of them than one scene.
    if (const int trims = Caches::Trims(); trims != programsTrimmed) {
        programs.clear();
        programsTrimmed = trims;
    }
    glDepthFunc(GL_LEQUAL);
    if (!list.Casters().empty()) {
        if (!shadowMap) shadowMap.emplace(software);
        shadowMap->Draw(list, statistics);
        clock.Charge(Pass::Shadows, statistics);
    }
    if (beforeTarget) std::exchange(beforeTarget, {})();
    if (shadowMap) shadowMap->Send();
    block = Describe(view, environment, list.SunView());
    everyMesh = SkyLeftOut(view, environment);
    inUse = nullptr;
    region = target.region;
    drawn = target.only.value_or(target.region);
    nextMark = 1;
    surfaceSize = target.surface.Size();
    Begin(target);
    DrawItems(list.Opaque(), statistics);
    if (target.sky) {
        DrawSky(environment.sky, SkyRows(list.Opaque(), view.WorldToClip(), region, drawn));
        clock.Charge(Pass::Sky, statistics);
    }
    DrawItems(list.Blended(), statistics);
    glDisable(GL_POLYGON_OFFSET_FILL);
    pacer.Finish();
}

ScenePass::Drawing ScenePass::Drawing::Of(const View& view, const Environment& environment, const DrawList& list,
                                          const SceneTarget& target, const Drawing* after) {
    Drawing drawing;
    drawing.block = Describe(view, environment, list.SunView());
    drawing.region = target.region;
    drawing.fill = target.fill;
    drawing.sky = target.sky;
    drawing.drawn = target.only.value_or(target.region);
    for (const PixelRegion& part : target.hidden) {
        if (const PixelRegion cut = part.Meet(drawing.drawn); !cut.IsEmpty()) drawing.hidden.push_back(cut);
    }
    drawing.described = !after || after->block == drawing.block;
    if (!drawing.described) return drawing;
    const auto describe = [&](std::span<const DrawItem> items, std::vector<Item>& into) {
        into.reserve(items.size());
        for (const DrawItem& item : items) {
            const Material& material = *item.material;
            // A picture with changes still to send counts as changed, so that describing a drawing sends nothing.
            const std::uint64_t picture = material.texture ? SentVersion(*material.texture) : 0;
            const PixelRegion pixels = InPixels(item.inView, target.region);
            into.push_back({item.mesh, item.mesh->Revision(), material, picture, item.matrix, item.fogless,
                            item.receivesShadows, pixels, ShadingOf(item, pixels, target.region), item.shadowed});
        }
    };
    describe(list.Opaque(), drawing.opaque);
    describe(list.Blended(), drawing.blended);
    for (const DrawItem& caster : list.Casters()) {
        drawing.casters.push_back(
            {caster.mesh, caster.mesh->Revision(), caster.matrix,
             caster.mesh->LocalBounds().Transformed(drawing.block.worldToShadow * caster.matrix)});
    }
    return drawing;
}

PixelRegion ScenePass::Drawing::PartsApart(const Item& item, const Item& other) const {
    PixelRegion apart;
    if (!item.receivesShadows) return apart;
    for (const ViewRect& part : item.shadowed.Parts()) {
        if (std::ranges::find(other.shadowed.Parts(), part) == other.shadowed.Parts().end()) {
            apart = apart.Joined(InPixels(part, region).Meet(item.pixels));
        }
    }
    return apart;
}

std::vector<Bounds> ScenePass::Drawing::Unmatched(const std::vector<Caster>& these, const std::vector<Caster>& those) {
    std::vector<Bounds> boxes;
    std::vector<bool> taken(those.size());
    for (const Caster& caster : these) {
        std::size_t at = 0;
        while (at < those.size() && (taken[at] || !(those[at] == caster))) ++at;
        if (at < those.size()) {
            taken[at] = true;
        } else {
            boxes.push_back(caster.inSun);
        }
    }
    for (std::size_t at = 0; at < those.size(); ++at) {
        if (!taken[at]) boxes.push_back(those[at].inSun);
    }
    return boxes;
}

bool ScenePass::Drawing::Item::Same(const Item& other) const {
    return mesh == other.mesh && revision == other.revision && picture == other.picture && matrix == other.matrix &&
           fogless == other.fogless && receivesShadows == other.receivesShadows && material == other.material;
}

bool ScenePass::Drawing::operator==(const Drawing& other) const {
    const auto same = [](const Item& a, const Item& b) { return a.Same(b); };
    return described && other.described && block == other.block && region == other.region && fill == other.fill &&
           sky == other.sky && std::ranges::equal(opaque, other.opaque, same) &&
           std::ranges::equal(blended, other.blended, same);
}

std::optional<PixelRegion> ScenePass::Drawing::ChangesSince(const Drawing& before) const {
    if (!described || !before.described || !(block == before.block) || region != before.region || fill != before.fill ||
        sky != before.sky || drawn != before.drawn) {
        return std::nullopt;
    }
    PixelRegion changed;
    // What is left out moved with the overlay's sheets, as in a list that scrolls.
    for (const auto& [these, those] : {std::pair(&hidden, &before.hidden), std::pair(&before.hidden, &hidden)}) {
        for (const PixelRegion& part : *these) {
            if (std::ranges::find(*those, part) == those->end()) changed = changed.Joined(part);
        }
    }
    // Each item is matched with one of the frame before that paints the same; what is left of either changed. Those
    // matched must keep their order, in which they paint over one another.
    const auto match = [&](const std::vector<Item>& now, const std::vector<Item>& then) {
        std::unordered_multimap<std::uint64_t, std::size_t> earlier;
        earlier.reserve(then.size());
        for (std::size_t i = 0; i < then.size(); ++i) {
            const Item& item = then[i];
            earlier.emplace(KeyOf(item.mesh, item.revision, item.picture, item.matrix), i);
        }
        std::vector<bool> matched(then.size());
        std::size_t next = 0;  // The lowest index that a match may take and keep the order.
        for (const Item& item : now) {
            // Of copies alike, the first that keeps the order.
            std::optional<std::size_t> found;
            const auto [first, end] = earlier.equal_range(KeyOf(item.mesh, item.revision, item.picture, item.matrix));
            for (auto candidate = first; candidate != end; ++candidate) {
                const std::size_t at = candidate->second;
                if (matched[at] || !then[at].Same(item)) continue;
                if (!found || (at >= next && (*found < next || at < *found))) found = at;
            }
            if (!found) {
                changed = changed.Joined(item.pixels);
                continue;
            }
            if (*found < next) return false;
            matched[*found] = true;
            next = *found + 1;
            // A pixel that reads the shadow map in one frame and not in the other may come out a shade apart.
            changed = changed.Joined(PartsApart(item, then[*found])).Joined(PartsApart(then[*found], item));
        }
        for (std::size_t i = 0; i < then.size(); ++i) {
            if (!matched[i]) changed = changed.Joined(then[i].pixels);
        }
        return true;
    };
    if (!match(opaque, before.opaque) || !match(blended, before.blended)) return std::nullopt;
    // A caster that moved changes the shadow map where it was and where it is, and each receiver where it may read
    // those texels. Receivers of the frame before that are not matched changed wholly, and the rest are also this
    // frame's, whose meshes are still there to be asked.
    if (casters != before.casters) {
        const std::vector<Bounds> moved = ShadowGroups(Unmatched(casters, before.casters));
        const Mat4 sunToClip = block.worldToClip * glm::inverse(block.worldToShadow);
        for (const std::vector<Item>* items : {&opaque, &blended}) {
            for (const Item& item : *items) {
                if (item.shading.IsEmpty()) continue;
                const ShadedRects falls =
                    ShadowsOn(item.mesh->LocalBounds(), block.worldToShadow * item.matrix, moved, sunToClip);
                for (const ViewRect& part : falls.Parts()) {
                    changed = changed.Joined(InPixels(part, region).Meet(item.shading));
                }
            }
        }
    }
    return changed.Meet(drawn);
}

ScenePass::PassBlock ScenePass::Describe(const View& view, const Environment& environment, const View& sunView) {
    const Sky& sky = environment.sky;
    // The sky is endlessly far away, so even an orthographic lens sees it in perspective.
    const float spread = std::tan(Radians(view.lens.fieldOfView) / 2);
    const float fogReach = environment.FogReach(view.lens.farClip);
    return {view.WorldToClip(),
            sunView.WorldToClip(),
            {view.position, 1 / fogReach},
            {-sunView.Forward(), environment.shadowStrength},
            Channels(environment.sunColor, 2 * sunView.lens.orthographicSize / kShadowMapSize),
            Channels(environment.ambientSky, 1.0f / kShadowMapSize),
            Channels(environment.ambientGround),
            Channels(sky.top, sky.stars),
            Channels(sky.horizon),
            Channels(environment.fog ? environment.fogColor : sky.bottom),
            Channels(sky.glow),
            {view.Right() * spread * view.aspect, 0},
            {view.Up() * spread, 0},
            {view.Forward(), 0},
            {view.rotation * Normalized(kToFill), 0}};
}

const Program& ScenePass::Use(unsigned features) {
    features |= features & kSky ? everyMesh & kNoSunGlow : everyMesh;
    auto found = programs.find(features);
    if (found == programs.end()) {
        // First, so that what the programs share sees them too.
        std::string common;
        for (const auto& [feature, name] : kFeatureNames) {
            if (features & feature) common.append("#define ").append(name).append("\n");
        }
        common.append(Shaders::kScreen).append(Shaders::kScene);
        const bool sky = features & kSky;
        found = programs
                    .try_emplace(features, common, sky ? Shaders::kSkyVertex : Shaders::kMeshVertex,
                                 sky ? Shaders::kSkyFragment : Shaders::kMeshFragment)
                    .first;
    }
    if (inUse != &found->second) {
        inUse = &found->second;
        inUse->Use();
        inUse->SetPass(block);
    }
    return *inUse;
}

void ScenePass::DrawItems(std::span<const DrawItem> items, FrameStatistics& statistics) {
    const Material* applied = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        const bool last = i + 1 == items.size() || items[i + 1].pass != item.pass;
        // What lies wholly beside the part drawn, as in a frame drawn only where it changed, is left out.
        if (InPixels(item.inView, region).Meet(drawn).IsEmpty()) {
            if (last) clock.Charge(item.pass, statistics);
            continue;
        }
        if (applied != item.material) ApplyState(*(applied = item.material));
        SetWinding(item.matrix);
        int triangles = 0;
        if (item.receivesShadows && !item.shadowed.IsWhole()) {
            triangles = DrawInPieces(item);
        } else {
            const unsigned features = FeaturesOf(item);
            Use(features & kShadowed ? features : Unshadowed(features, item)).SetItem(DescribeItem(item));
            triangles = Gl::Draw(*item.mesh);
        }
        statistics.triangles += triangles;
        statistics[item.pass].triangles += triangles;
        ++statistics.draws;
        pacer.Drew(triangles);
        if (afterFirstMesh) std::exchange(afterFirstMesh, {})();
        if (last) clock.Charge(item.pass, statistics);
    }
}

int ScenePass::DrawInPieces(const DrawItem& item) {
    // Parts that share pixels are joined, so that no pixel is drawn twice: a blended receiver would show it.
    std::vector<PixelRegion> parts;
    for (const ViewRect& rect : item.shadowed.Parts()) {
        const PixelRegion part = InPixels(rect, region).Meet(drawn);
        if (!part.IsEmpty()) parts.push_back(part);
    }
    JoinOverlapping(
        parts, [](PixelRegion a, PixelRegion b) { return !a.Meet(b).IsEmpty(); },
        [](PixelRegion a, PixelRegion b) { return a.Joined(b); });
    const ItemBlock described = DescribeItem(item);
    const unsigned features = FeaturesOf(item);
    if (parts.empty() || nextMark > kLastMark) {
        Use(parts.empty() ? Unshadowed(features, item) : features).SetItem(described);
        return Gl::Draw(*item.mesh);
    }
    // The parts that shadows can reach mark the pixels that they draw, and the rest of the mesh leaves them alone:
    // each pixel sees every triangle of the mesh in one of the two, in their order, as in a single draw.
    const GLint mark = nextMark++;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, mark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    Use(features).SetItem(described);
    int triangles = 0;
    for (const PixelRegion& part : parts) {
        Clip(part, surfaceSize);
        triangles = Gl::Draw(*item.mesh);
    }
    Clip(drawn, surfaceSize);
    glStencilFunc(GL_NOTEQUAL, mark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    Use(Unshadowed(features, item)).SetItem(described);
    Gl::Draw(*item.mesh);
    glDisable(GL_STENCIL_TEST);
    return triangles;
}

void ScenePass::DrawSky(const Sky& sky, PixelRegion rows) {
    if (rows.IsEmpty()) return;
    ApplyState({.twoSided = true});
    glDepthMask(GL_FALSE);
    Use(kSky | (sky.stars > 0 ? kStars : 0u));
    Clip(rows, surfaceSize);
    DrawScreen();
    Clip(drawn, surfaceSize);
}

}  // namespace Engine::Gl
