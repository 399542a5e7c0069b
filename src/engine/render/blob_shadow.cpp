#include "engine/render/blob_shadow.h"

#include <array>
#include <span>

#include "engine/core/binder.h"

namespace Engine {
namespace {

constexpr Color kShade = Color::Hex(0x082468);
constexpr float kLift = 0.015f;
constexpr float kHalfFadedHeight = 3;

/// A spot smaller than this share of the view's height is drawn with the coarse disc: the fine one's many thin
/// triangles each cost the rasteriser whole blocks of pixels.
constexpr float kSmallInView = 0.04f;

struct Ring {
    float radius, alpha;
};

/// A disc that fades towards its rim. It is a little wider than 1, where it is all but gone.
MeshData BuildDisc(std::uint32_t sides, std::span<const Ring> rings) {
    MeshData disc{{Vertex{}}, {}};
    for (const Ring& ring : rings) {
        const auto first = static_cast<std::uint32_t>(disc.vertices.size());
        for (std::uint32_t side = 0; side < sides; ++side) {
            const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
            disc.vertices.push_back({.position = Vec3(std::sin(angle), 0, std::cos(angle)) * ring.radius,
                                     .color = Pack(kWhite.WithAlpha(ring.alpha))});
            const std::uint32_t here = first + side;
            const std::uint32_t next = first + (side + 1) % sides;
            if (first == 1) {
                disc.indices.insert(disc.indices.end(), {0, here, next});
            } else {
                disc.indices.insert(disc.indices.end(), {here - sides, here, next, here - sides, next, next - sides});
            }
        }
    }
    return disc;
}

const Mesh& Disc(bool small) {
    constexpr std::array<Ring, 3> kFine{{{0.3f, 0.9f}, {0.48f, 0.25f}, {0.6f, 0}}};
    constexpr std::array<Ring, 2> kCoarse{{{0.32f, 0.8f}, {0.6f, 0}}};
    static const Mesh fine(BuildDisc(14, kFine));
    static const Mesh coarse(BuildDisc(8, kCoarse));
    return small ? coarse : fine;
}

}  // namespace

void BlobShadow::Bind(Binder& settings) {
    settings.Value("size", size);
    settings.Value("offset", offset);
    settings.Value("opacity", opacity);
    settings.Value("ground", ground);
}

void BlobShadow::CopyFrom(const Component& original) {
    const auto& from = static_cast<const BlobShadow&>(original);
    size = from.size;
    offset = from.offset;
    opacity = from.opacity;
    ground = from.ground;
}

void BlobShadow::Submit(const View& view, DrawList& list) {
    // Before other blended things, which all lie above the floor. Every spot shares it, so that all go as one mesh.
    static const Material material{.blend = Blend::Alpha, .unlit = true, .decal = true, .order = -1};
    const Vec3 scale = glm::abs(Self().WorldScale());
    Vec3 position = Self().Position() + offset * scale;
    const float height = position.y - ground.value_or(position.y);
    position.y += kLift - height;
    const Quat heading = LookRotation(Self().Forward() * Vec3(1, 0, 1));
    const float depth = std::max(glm::dot(position - view.position, view.Forward()), view.lens.nearClip);
    const float across = 1.2f * std::max(size.x * scale.x, size.y * scale.z);
    const bool small = across < kSmallInView * 2 * view.HalfSizeAt(depth).y;
    list.AddCopy(Disc(small), material, Compose(position, heading, {size.x * scale.x, 1, size.y * scale.z}),
                 kShade.WithAlpha(opacity / (1 + std::abs(height) / kHalfFadedHeight)));
}

}  // namespace Engine
