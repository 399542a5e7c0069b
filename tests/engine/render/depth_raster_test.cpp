#include "engine/render/depth_raster.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Engine;

constexpr int kSize = 16;
constexpr std::uint16_t kFarDepth = 65535;
constexpr float kUnits = 8;

/// Triangles given by their corners on the map's clip square, -1 to 1, the first three clockwise as the rows run up.
MeshData Triangles(std::initializer_list<Vec3> corners) {
    MeshData mesh;
    for (const Vec3 corner : corners) {
        mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back({corner});
    }
    return mesh;
}

/// The lower left half of the map, at the middle depth.
MeshData LowerLeft(float z = 0) {
    return Triangles({{-1, -1, z}, {-1, 1, z}, {1, -1, z}});
}

struct Map {
    DepthRaster raster;

    explicit Map(PixelRegion region = {IVec2(0), IVec2(kSize)}) { raster.Begin(kSize, region); }
    Map& Draw(const MeshData& mesh, bool clockwise = true, float slope = 0) {
        raster.Draw(mesh, Mat4(1), clockwise, slope, kUnits);
        return *this;
    }
    std::uint16_t At(int x, int y) const {
        const PixelRegion region = raster.Region();
        return raster.Depths()[static_cast<std::size_t>((y - region.min.y) * region.Size().x + x - region.min.x)];
    }
    int Drawn() const {
        return static_cast<int>(std::ranges::count_if(raster.Depths(), [](std::uint16_t d) { return d != kFarDepth; }));
    }
};

/// The middle depth pushed away by the offset's units, each the depth's smallest step.
constexpr int kMiddle = 32768 + static_cast<int>(kUnits);

TEST(DepthRaster, DrawsTheFrontFacesOfTrianglesPushedAwayByTheOffset) {
    const Map map = std::move(Map().Draw(LowerLeft()));
    EXPECT_NEAR(map.At(2, 2), kMiddle, 1);
    EXPECT_NEAR(map.At(0, 14), kMiddle, 1);
    EXPECT_EQ(map.At(13, 13), kFarDepth);
    EXPECT_EQ(map.At(15, 1), kFarDepth) << "its centre lies on the far side of the diagonal";
    // Texels whose centres fall inside the half, those with x + y + 1 < 16, and the 16 on the diagonal, which of the
    // two halves of a square only this one owns.
    EXPECT_EQ(map.Drawn(), 120 + 16);

    EXPECT_EQ(Map().Draw(LowerLeft(), false).Drawn(), 0) << "a back face casts nothing";
    EXPECT_EQ(Map().Draw(Triangles({{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}}), false).Drawn(), map.Drawn())
        << "a mirrored mesh's front faces wind the other way";
}

TEST(DepthRaster, KeepsTheNearerDepthWhateverTheOrder) {
    const MeshData nearer = LowerLeft(-0.5f), farther = LowerLeft(0.5f);
    const Map first = std::move(Map().Draw(nearer).Draw(farther));
    const Map second = std::move(Map().Draw(farther).Draw(nearer));
    EXPECT_NEAR(first.At(3, 3), 16384 + static_cast<int>(kUnits), 1);
    EXPECT_EQ(first.At(3, 3), second.At(3, 3));
}

TEST(DepthRaster, LeavesOutWhatLiesBeyondTheNearAndFarPlanes) {
    EXPECT_EQ(Map().Draw(LowerLeft(1.5f)).Drawn(), 0);
    EXPECT_EQ(Map().Draw(LowerLeft(-1.5f)).Drawn(), 0);
    // A face that passes through the far plane keeps only its near part.
    const Map map = std::move(Map().Draw(Triangles({{-1, -1, 0}, {-1, 1, 0}, {1, -1, 3}})));
    EXPECT_NE(map.At(0, 0), kFarDepth);
    EXPECT_EQ(map.At(11, 0), kFarDepth);
}

TEST(DepthRaster, FacesThatShareAnEdgeLeaveNoGap) {
    // A square in two halves, and a fan of slivers about its centre.
    const Map square =
        std::move(Map().Draw(Triangles({{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}})));
    EXPECT_EQ(square.Drawn(), kSize * kSize);
    MeshData fan;
    const Vec3 corners[] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    for (int side = 0; side < 4; ++side) {
        const Vec3 from = corners[side], to = corners[(side + 1) % 4];
        for (int i = 0; i < 7; ++i) {
            const MeshData sliver =
                Triangles({Vec3(0.03f, -0.01f, 0), glm::mix(from, to, i / 7.0f), glm::mix(from, to, (i + 1) / 7.0f)});
            fan.Append(sliver);
        }
    }
    EXPECT_EQ(Map().Draw(fan).Drawn(), kSize * kSize);
}

TEST(DepthRaster, DrawsOnlyItsRegionAndPushesSlopesFurther) {
    Map part({IVec2(4, 6), IVec2(9, 8)});
    part.Draw(Triangles({{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}}));
    EXPECT_EQ(part.raster.Depths().size(), 10U);
    EXPECT_EQ(part.Drawn(), 10);

    // Corners far off the map or behind the eye are left out rather than wrapped onto it.
    EXPECT_EQ(Map().Draw(Triangles({{-1e9f, -1, 0}, {-1, 1, 0}, {1, -1, 0}})).Drawn(), 0);

    // Depth rising by 1/16 a texel across x: the slope's share of the offset adds as much again for a factor of 1.
    const MeshData sloped = Triangles({{-1, -1, -1}, {-1, 1, -1}, {1, -1, 1}});
    const int flat = Map().Draw(sloped).At(4, 4), pushed = Map().Draw(sloped, true, 1).At(4, 4);
    EXPECT_NEAR(pushed - flat, 65535 / 16, 2);
}

}  // namespace
