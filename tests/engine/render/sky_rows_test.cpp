#include "engine/render/sky_rows.h"

#include "meshes.h"

namespace {

/// Level with the horizon, two above the ground, across a picture 90 by 160.
const View kLevel{{0, 2, 0}, kNoRotation, {}, 0.5625f};
constexpr PixelRegion kPicture{{0, 0}, {90, 160}};
const Quat kFaceUp = FromEuler({90, 0, 0});

/// A ground of the square `width` across, from the eye to `reach` ahead of it.
Mat4 Ground(float width, float reach, float height = 0) {
    return Compose({0, height, reach / 2}, kFaceUp, Vec3(width, reach, 1));
}

PixelRegion SkyOver(const Mat4& ground, const Material& material = {}, const View& view = kLevel) {
    static const MeshPtr square = Square();
    const DrawItem item{.mesh = square.get(), .material = &material, .matrix = ground};
    return SkyRows(std::span(&item, 1), view.WorldToClip(), kPicture, kPicture);
}

int RowOf(Vec3 world, const View& view = kLevel) {
    return static_cast<int>(view.Project(world).y * static_cast<float>(kPicture.max.y));
}

}  // namespace

TEST(SkyRows, LeaveOutTheRowsThatAGroundFillsFromSideToSideAndNoOther) {
    const PixelRegion sky = SkyOver(Ground(400, 20));
    const int farEdge = RowOf({0, 0, 20});
    EXPECT_EQ(sky.min.x, kPicture.min.x);
    EXPECT_EQ(sky.max.x, kPicture.max.x);
    EXPECT_EQ(sky.max.y, kPicture.max.y);
    EXPECT_LE(sky.min.y, farEdge) << "the row of the ground's far edge shows sky too";
    EXPECT_GE(sky.min.y, farEdge - 2) << "every row below it is the ground's";

    // A ground that leaves the sides of the view open, or that turns its back to the eye, hides nothing.
    EXPECT_EQ(SkyOver(Ground(2, 20)), kPicture);
    const View below{{0, -2, 0}, kNoRotation, {}, 0.5625f};
    EXPECT_EQ(SkyOver(Ground(400, 20), {}, below), kPicture);
    // Unless both its sides are drawn: then it fills the top rows.
    const PixelRegion under = SkyOver(Ground(400, 20), {.twoSided = true}, below);
    EXPECT_EQ(under.min.y, kPicture.min.y);
    EXPECT_LT(under.max.y, kPicture.max.y);

    // Mirrored, it winds the other way and still faces up.
    EXPECT_EQ(SkyOver(glm::scale(Ground(400, 20), Vec3(-1, 1, 1))), sky);
    // Beyond the lens's far end, nothing is filled.
    View shortSighted = kLevel;
    shortSighted.lens.farClip = 8;
    EXPECT_LE(SkyOver(Ground(400, 20), {}, shortSighted).min.y, RowOf({0, 0, 8}, shortSighted));
    // A blended ground hides nothing behind it.
    EXPECT_EQ(SkyOver(Ground(400, 20), {.blend = Blend::Alpha}), kPicture);
}
