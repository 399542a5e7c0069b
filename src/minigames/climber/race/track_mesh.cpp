/*
 * Builds the visible platform and the collision blocks from a track's outline. Each outline piece
 * becomes quads for the kerbs and the surface between them, and sloping or level pieces also get a
 * side wall. Every quad goes through AddQuad, which takes the normal from the order of the
 * corners, so that order decides which way a face looks.
 */
#include "minigames/climber/race/track_mesh.h"

#include <array>

namespace project::climber {
namespace {

constexpr float kLanes[] = {0, 4.2f};  ///< Their middles, along z.
constexpr float kHalfWidth = 1.7f;
constexpr float kKerb = 0.2f;
constexpr float kFoot = -4.5f;  ///< The height at which the platform ends, below the scenery's ground.
constexpr float kTextureSize = 3;

struct Paint {
    Color color;
    bool textured = true;
};

constexpr Paint kTop{kWhite};
constexpr Paint kRiser{{0.8f, 0.78f, 0.86f}};
constexpr Paint kWall{{0.86f, 0.8f, 0.9f}};
constexpr Paint kKerbPaint{kWhite, false};

/// The corners go clockwise. Faces that look along z show the texture upright, the others as seen from above.
void AddQuad(MeshData& mesh, const std::array<Vec3, 4>& corners, const Paint& paint) {
    // The cross product of the diagonals. For level ground, the order near, far, far, near gives a
    // normal that points up.
    const Vec3 normal = Normalized(glm::cross(corners[2] - corners[0], corners[3] - corners[1]));
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3 corner : corners) {
        // Half a texture is added to z so that the lane's middle, z = 0, falls on the texture's
        // middle: 1.5 / 3 = 0.5.
        const Vec2 uv = std::abs(normal.z) > 0.5f ? Vec2(corner) : Vec2(corner.x, corner.z + kTextureSize / 2);
        // Darkens the platform towards its foot: full colour at height -1, 0.7 of it at -4.5.
        const float shade = Lerp(0.7f, 1.0f, InverseLerp(kFoot, -1, corner.y));
        mesh.vertices.push_back(
            {.position = corner,
             .normal = normal,
             .uv = uv / kTextureSize,
             .color = Pack((paint.color * shade).WithAlpha(1)),
             .finish = {.gloss = 20, .tint = paint.textured ? std::uint8_t{255} : std::uint8_t{0}}});
    }
    // Two triangles share the quad's four vertices. Quads share none with each other, so edges
    // between faces stay sharp.
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + corner);
}

/// One piece of a lane whose middle is z = 0. No camera sees the far wall.
void AddPiece(MeshData& mesh, Vec2 from, Vec2 to) {
    const auto strip = [&](float near, float far, const Paint& paint) {
        AddQuad(mesh, {Vec3(from, near), Vec3(from, far), Vec3(to, far), Vec3(to, near)}, paint);
    };
    const auto wall = [&](Vec2 lowFrom, Vec2 highFrom, Vec2 highTo, Vec2 lowTo, const Paint& paint) {
        const float z = -kHalfWidth;
        AddQuad(mesh, {Vec3(lowFrom, z), Vec3(highFrom, z), Vec3(highTo, z), Vec3(lowTo, z)}, paint);
    };
    const bool upright = from.x == to.x;
    strip(-kHalfWidth, kKerb - kHalfWidth, kKerbPaint);
    strip(kKerb - kHalfWidth, kHalfWidth - kKerb, upright ? kRiser : kTop);
    strip(kHalfWidth - kKerb, kHalfWidth, kKerbPaint);
    // A riser has no length along x, so its walls would have no area.
    if (upright) return;
    const Vec2 lip(0, kKerb);
    // The kerb's side covers the top 0.2 units and the wall carries on from there to the foot, so
    // the two do not overlap.
    wall(from - lip, from, to, to - lip, kKerbPaint);
    wall({from.x, kFoot}, from - lip, to - lip, {to.x, kFoot}, kWall);
}

}  // namespace

MeshPtr PlatformMesh(const std::vector<Vec2>& profile) {
    MeshData lane;
    // Upright pieces from the foot to the first point, and from the last point back to the foot,
    // close the lane's ends.
    AddPiece(lane, {profile.front().x, kFoot}, profile.front());
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) AddPiece(lane, profile[i], profile[i + 1]);
    AddPiece(lane, profile.back(), {profile.back().x, kFoot});

    MeshData platform;
    // The lane is built once around z = 0 and copied to each lane's middle.
    for (const float z : kLanes) platform.Append(lane, Compose({0, 0, z}, kNoRotation, kOne));
    return std::make_shared<Mesh>(std::move(platform));
}

MeshPtr GroundBlock(Vec2 from, Vec2 to) {
    MeshData block;
    // The sides stand at z = -3.4 and 7.6, which is half a lane's width beyond the outer edges of
    // the platform.
    for (const float z : {kLanes[0] - 2 * kHalfWidth, kLanes[1] + 2 * kHalfWidth}) {
        AddQuad(block, {Vec3(from.x, kFoot, z), Vec3(from, z), Vec3(to, z), Vec3(to.x, kFoot, z)}, kWall);
    }
    return std::make_shared<Mesh>(std::move(block));
}

}  // namespace project::climber
