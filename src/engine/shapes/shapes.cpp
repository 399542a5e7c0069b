#include "engine/shapes/shapes.h"

#include <unordered_map>

#include "engine/core/application.h"
#include "engine/core/binder.h"
#include "engine/core/caches.h"
#include "engine/core/template.h"
#include "engine/render/mesh_renderer.h"
#include "engine/shapes/shape_kinds.h"

namespace Engine {
namespace {

using namespace Shapes;

constexpr int kDeepestNesting = 32;

// A mesh of this many triangles or more gets a coarser copy for where it is seen small, kept only if it has at most
// this share of the triangles.
constexpr std::size_t kFarCopyFrom = 200;
constexpr float kFarWorth = 0.6f;

/// What a group hands down to the shapes in it.
struct Style {
    Color color = kWhite;
    Finish finish;
    bool tint = true;
    float detail = 1;
    int depth = 0;
    /// Of a far copy: how far, in the mesh's units, its shapes may stray from the whole mesh's. Shapes thinner than
    /// twice this are left out. 0 builds the whole mesh.
    float tolerance = 0;
    float scale = 1;  ///< How much the shape and the groups around it enlarge it.
};

/// The middle one of a box's three sides: a thin rod or a flat plate is thin.
float Thickness(Vec3 size) {
    return std::max(std::min(size.x, size.y), std::min(std::max(size.x, size.y), size.z));
}

MeshData BuildList(const Data& shapes, const Style& style);

MeshData BuildBody(Entry& entry, const Style& style) {
    if (const Data group = entry["shapes"]) return BuildList(group, style);
    if (const Data use = entry["use"]) {
        const auto name = use.As<std::string>();
        if (style.depth > kDeepestNesting) use.Fail("the file uses itself");
        if (!AssetExists(name + ".json")) use.Fail("no file is named \"" + name + "\"");
        return BuildList(LoadData(name, entry["with"])["shapes"], style);
    }
    MeshData mesh = BuildKind(entry, style.detail, style.tolerance / style.scale);
    Finish finish = style.finish;
    if (!style.tint) finish.tint = 0;
    Paint(mesh, style.color, finish);
    return mesh;
}

void ApplyUv(Entry& entry, MeshData& mesh) {
    if (const Data project = entry["project"]) {
        const auto from = project.Choice<Vec3>({{"x", kRight},
                                                {"-x", -kRight},
                                                {"y", kUp},
                                                {"-y", -kUp},
                                                {"z", kForward},
                                                {"-z", -kForward},
                                                {"box", kZero}});
        from == kZero ? ProjectUvOnSides(mesh) : ProjectUv(mesh, from);
    }
    const Vec4 region = entry.Get("uv", Vec4(0, 0, 1, 1));
    MapUv(mesh, {{region.x, region.y}, {region.z, region.w}});
}

void ApplyTapers(Entry& entry, MeshData& mesh) {
    const Vec2 taper = entry.Get("taper", Vec2(1)), shear = entry.Get("shear", Vec2(0));
    if (taper != Vec2(1) || shear != Vec2(0)) Taper(mesh, Axis::Y, {taper.x, 1, taper.y}, {shear.x, 0, shear.y});
    const Vec2 nose = entry.Get("nose", Vec2(1)), shift = entry.Get("noseShift", Vec2(0));
    if (nose != Vec2(1) || shift != Vec2(0)) Taper(mesh, Axis::Z, {nose, 1}, {shift, 0});
}

void ApplyGradient(Entry& entry, MeshData& mesh) {
    const auto top = entry.Get<std::optional<Color>>("gradient", {});
    const float shade = entry.Get("shade", 0.0f);
    if (!top && shade == 0) return;
    const Bounds bounds = mesh.Measure();
    for (Vertex& vertex : mesh.vertices) {
        const float height = InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y);
        Color color = Unpack(vertex.color);
        if (top) color = Lerp(color, *top, height);
        vertex.color = Pack((color * (1 - shade * (1 - height))).WithAlpha(color.a));
    }
}

/// Where the copies of a shape go, once it has its own scale and rotation.
std::vector<Mat4> Placements(Entry& entry) {
    std::vector<Mat4> placements;
    const Data repeat = entry["repeat"];
    repeat.AllowOnly({"count", "step", "turn"});
    for (const Vec3 place : entry.Get("at", std::vector{entry.Get("position", kZero)})) {
        for (int i = 0; i < repeat.Get("count", 1); ++i) {
            const auto n = static_cast<float>(i);
            placements.push_back(
                Compose(place + repeat.Get("step", kZero) * n, FromEuler(repeat.Get("turn", kZero) * n), kOne));
        }
    }
    const auto addCopies = [&](const Mat4& change, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) placements.push_back(change * placements[i]);
    };

    const std::size_t inLine = placements.size();
    const Vec3 ringAxis = Mat3(1)[static_cast<int>(entry.Get("ringAxis", Axis::Y))];
    for (int i = 1, count = entry.Get("ring", 1); i < count; ++i) {
        addCopies(Compose(kZero, AngleAxis(360 * static_cast<float>(i) / static_cast<float>(count), ringAxis), kOne),
                  inLine);
    }
    for (const char axis : entry.Get("mirror", std::string())) {
        if (axis < 'x' || axis > 'z') entry["mirror"].Fail("expected letters out of \"xyz\"");
        Mat4 flip(1);
        flip[axis - 'x'] *= -1;
        addCopies(flip, placements.size());
    }
    return placements;
}

void AddShape(MeshData& merged, Entry entry, Style style) {
    style.color = entry.Get("color", style.color);
    style.finish = entry.Get("finish", style.finish);
    style.tint = entry.Get("tint", style.tint);
    style.detail *= entry.Get("detail", 1.0f);
    ++style.depth;
    const Vec3 scale = entry.Get("scale", kOne);
    const float around = std::exchange(style.scale, style.scale * glm::length(scale) / std::sqrt(3.0f));

    MeshData body = BuildBody(entry, style);
    ApplyUv(entry, body);
    ApplyTapers(entry, body);
    if (entry.Get("flat", false)) ShadeFlat(body);
    MeshData turned;
    turned.Append(body, Compose(kZero, FromEuler(entry.Get("rotation", kZero)), scale));
    const bool leaf = !entry.data.Has("shapes") && !entry.data.Has("use");
    // The whole mesh has checked the entry.
    if (leaf && Thickness(turned.Measure().Size()) * around < 2 * style.tolerance) return;
    ApplyGradient(entry, turned);
    for (const Mat4& placement : Placements(entry)) merged.Append(turned, placement);
    entry.Finish();
}

MeshData BuildList(const Data& shapes, const Style& style) {
    if (!shapes.IsList()) shapes.Fail("expected a list of shapes");
    MeshData merged;
    for (const Data& item : shapes.Items()) {
        if (!item) continue;
        Entry entry(item);
        if (entry.Get("active", true)) AddShape(merged, entry, style);
    }
    return merged;
}

/// For where the mesh is seen small: it strays at most half a pixel from the whole mesh where it is first shown. None
/// where it would not spare enough.
std::shared_ptr<const Mesh> BuildFarCopy(const Data& shapes, std::size_t triangles, float size) {
    const float pixel = size / kFarCopyPixels;
    MeshData data = BuildList(shapes, {.tolerance = pixel / 2});
    if (static_cast<float>(data.indices.size()) > static_cast<float>(3 * triangles) * kFarWorth) return nullptr;
    data.vertices.shrink_to_fit();
    data.indices.shrink_to_fit();
    return std::make_shared<Mesh>(std::move(data));
}

/// Gives its object's renderer the mesh of a shape list.
class ShapeList : public Component {
public:
    void Bind(Binder& settings) override { Self().GetOrAdd<MeshRenderer>().mesh = ShapesMesh(settings.TakeAll()); }
};

}  // namespace

MeshData BuildShapes(const Data& shapes) {
    return BuildList(shapes, {});
}

MeshPtr ShapesMesh(const Data& shapes) {
    // Identity spares a template's later copies even the work of spelling their data out.
    static std::unordered_map<const void*, std::pair<Data, MeshPtr>> byIdentity;
    static std::unordered_map<std::string, MeshPtr> byText;
    // A mesh that the scene no longer draws is held by its text and by each identity that led to it, and by nothing
    // else.
    static const Caches::Member member([] {
        std::unordered_map<const Mesh*, long> held;
        for (const auto& [identity, entry] : byIdentity) ++held[entry.second.get()];
        std::erase_if(byIdentity, [&held](const auto& entry) {
            const MeshPtr& mesh = entry.second.second;
            return mesh.use_count() == held[mesh.get()] + 1;
        });
        return Caches::DropUnused(
            byText, [](const auto& entry) -> const auto& { return entry.second; });
    });
    if (const auto known = byIdentity.find(shapes.Identity()); known != byIdentity.end()) return known->second.second;
    MeshPtr& mesh = byText[shapes.Dump()];
    if (!mesh) {
        MeshData data = BuildShapes(shapes);
        // Kept for as long as the mesh is drawn: the room that growing left is no use.
        data.vertices.shrink_to_fit();
        data.indices.shrink_to_fit();
        const std::size_t triangles = data.indices.size() / 3;
        mesh = std::make_shared<Mesh>(std::move(data));
        if (triangles >= kFarCopyFrom) {
            mesh->SetFarCopy([shapes, triangles, size = glm::length(mesh->LocalBounds().Size())] {
                return BuildFarCopy(shapes, triangles, size);
            });
        }
    }
    byIdentity.try_emplace(shapes.Identity(), shapes, mesh);
    return mesh;
}

void Read(const Data& data, Finish& finish) {
    finish = data.Choice<Finish>({{"matte", {.gloss = 8}},
                                  {"satin", {}},
                                  {"gloss", {.gloss = 160}},
                                  {"metal", {.gloss = 225}},
                                  {"glass", {.gloss = 255, .glow = 50}},
                                  {"bright", {.gloss = 110, .glow = 110}},
                                  {"glow", {.gloss = 0, .glow = 255}}});
}

void RegisterShapeComponents() {
    RegisterComponent<ShapeList>("shapes");
}

}  // namespace Engine
