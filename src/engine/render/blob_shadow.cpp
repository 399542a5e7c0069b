#include "engine/render/blob_shadow.h"

#include <array>

#include "engine/core/binder.h"

namespace Engine {
namespace {

constexpr Color kShade = Color::Hex(0x082468);
constexpr float kLift = 0.015f;
constexpr float kHalfFadedHeight = 3;

/// A disc that fades towards its rim. It is a little wider than 1, where it is all but gone.
MeshData BuildDisc() {
    struct Ring {
        float radius, alpha;
    };
    constexpr std::array<Ring, 3> kRings{{{0.3f, 0.9f}, {0.48f, 0.25f}, {0.6f, 0}}};
    constexpr std::uint32_t kSides = 14;

    MeshData disc{{Vertex{}}, {}};
    for (const Ring& ring : kRings) {
        const auto first = static_cast<std::uint32_t>(disc.vertices.size());
        for (std::uint32_t side = 0; side < kSides; ++side) {
            const float angle = 2 * kPi * static_cast<float>(side) / kSides;
            disc.vertices.push_back({.position = Vec3(std::sin(angle), 0, std::cos(angle)) * ring.radius,
                                     .color = Pack(kWhite.WithAlpha(ring.alpha))});
            const std::uint32_t here = first + side;
            const std::uint32_t next = first + (side + 1) % kSides;
            if (first == 1) {
                disc.indices.insert(disc.indices.end(), {0, here, next});
            } else {
                disc.indices.insert(disc.indices.end(),
                                    {here - kSides, here, next, here - kSides, next, next - kSides});
            }
        }
    }
    return disc;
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

void BlobShadow::Submit(const View& /*view*/, DrawList& list) {
    static const Mesh disc(BuildDisc());
    const Vec3 scale = glm::abs(Self().WorldScale());
    Vec3 position = Self().Position() + offset * scale;
    const float height = position.y - ground.value_or(position.y);
    position.y += kLift - height;
    material.color = kShade.WithAlpha(opacity / (1 + std::abs(height) / kHalfFadedHeight));
    const Quat heading = LookRotation(Self().Forward() * Vec3(1, 0, 1));
    list.Add(disc, material, Compose(position, heading, {size.x * scale.x, 1, size.y * scale.z}));
}

}  // namespace Engine
