/*
 * Puts squares into draw lists at chosen places and checks which of them come out, in which order
 * and as how many meshes. Each test builds its list from a view and an environment, adds meshes or
 * loose copies, and then reads the opaque, blended or caster items. Sort comes before reading
 * wherever order, merging or shadows matter.
 */
#include "engine/render/draw_list.h"

#include "meshes.h"

namespace {

Mat4 At(Vec3 position, float scale = 1) {
    return Compose(position, kNoRotation, Vec3(scale));
}

}  // namespace

TEST(DrawList, LeavesOutWhatIsBesideTheViewOrLostInFog) {
    // At depth 5 the plain square at x = 9 spans only 8.5 to 9.5, while the one scaled by 14 spans
    // 2 to 16 and so reaches the view from the same centre. The case past the far plane turns fog
    // off, so that fog can't be what removes it.
    struct Case {
        const char* what;
        Mat4 matrix;
        bool fog;
        bool drawn;
    };
    const MeshPtr square = Square();
    for (const Case& c : {Case{"ahead", At({0, 0, 5}), true, true},
                          {"behind", At({0, 0, -5}), true, false},
                          {"beside", At({9, 0, 5}), true, false},
                          {"reaching in", At({9, 0, 5}, 14), true, true},
                          {"in the fog", At({0, 0, 80}), true, false},
                          {"ignoring the fog", At({0, 0, 80}), false, true},
                          {"past the far plane", At({0, 0, 1100}), false, false}}) {
        DrawList list({}, {.fogDensity = 0.16f});
        const Material material{.fog = c.fog};
        list.Add(*square, material, c.matrix);
        EXPECT_EQ(list.Opaque().size(), c.drawn ? 1 : 0) << c.what;
    }
}

TEST(DrawList, AMeshSmallInViewIsShownByItsCoarserCopyMadeOnlyOnceWanted) {
    const MeshPtr square = Square(), coarse = Square();
    // Never reset, so the depths must run from near to far: it stays 0 at 5 and 25, becomes 1 at
    // 35 and is still 1 at 300, where the copy is reused.
    int made = 0;
    square->SetFarCopy([&] {
        ++made;
        return coarse;
    });
    // At 60 degrees, a square of side 1 (1.41 across) is 40 pixels of 960 high at a depth of 29.
    for (const auto& [depth, far] : {std::pair{5.0f, false}, {25.0f, false}, {35.0f, true}, {300.0f, true}}) {
        DrawList list({}, {});
        list.Add(*square, Material{.fog = false}, At({0, 0, depth}));
        ASSERT_EQ(list.Opaque().size(), 1);
        EXPECT_EQ(list.Opaque()[0].mesh, far ? coarse.get() : square.get()) << depth;
        EXPECT_EQ(made, far ? 1 : 0) << depth;
    }
    // A change of geometry lets go of the copy.
    square->Set(square->Geometry());
    DrawList list({}, {});
    list.Add(*square, Material{.fog = false}, At({0, 0, 300}));
    EXPECT_EQ(list.Opaque()[0].mesh, square.get());
}

TEST(DrawList, OnlyNearCastersAndWhatLiesBehindThemTakePartInShadows) {
    const MeshPtr square = Square();
    const Material material;
    // The light moves 0.2 forwards for each 1 down, so from height 8 at depth 5 it reaches height
    // 0 at 5 + 8 * 0.2 = 6.6, about where the square at 6.5 stands. The one at x = 3 is just as
    // deep but beside the shadow.
    DrawList list({}, {.sunDirection = {0, -1, 0.2f}});
    list.Add(*square, material, At({0, 8, 5}), {.casts = true});  // Above the view, but its shadow falls into it.
    list.Add(*square, material, At({0, 0, 100}), {.casts = true});
    list.Add(*square, material, At({0, 0, 6.5f}));
    list.Add(*square, material, At({3, 0, 6.5f}));
    list.Sort();

    EXPECT_EQ(list.Casters().size(), 1);
    ASSERT_EQ(list.Opaque().size(), 3);
    for (const DrawItem& item : list.Opaque()) {
        EXPECT_EQ(item.receivesShadows, item.bounds.Center() == Vec3(0, 0, 6.5f));
    }
}

TEST(DrawList, CopiesInViewGoAsOneMeshInTheirPassOrder) {
    const MeshPtr square = Square();
    const Material blended{.blend = Blend::Alpha};
    DrawList list({}, {});
    list.AddCopy(*square, blended, At({0, 0, 5}), Color{1, 0, 0, 0.5f});
    list.AddCopy(*square, blended, At({0, 0, -5}), kWhite);  // Behind the view.
    // The scale of -2 in x turns the winding round, so merging has to reorder this copy's indices,
    // or its faces would count as back faces.
    list.AddCopy(*square, blended, Compose({0, 0, 9}, kNoRotation, {-2, 2, 2}), Color{0, 0, 1, 1});
    list.Sort();

    ASSERT_EQ(list.Blended().size(), 1);
    const DrawItem& item = list.Blended().front();
    EXPECT_EQ(item.material, &blended);
    const MeshData& merged = item.mesh->Geometry();
    ASSERT_EQ(merged.vertices.size(), 8);
    ASSERT_EQ(merged.indices.size(), 12);
    // The far copy first, tinted and moved, and the near one after it.
    EXPECT_EQ(merged.vertices[0].color, Pack(Color{0, 0, 1, 1}));
    EXPECT_NEAR(merged.vertices[0].position.z, 9, 1e-5f);
    EXPECT_EQ(merged.vertices[4].color, Pack(Color{1, 0, 0, 0.5f}));
    EXPECT_NEAR(merged.vertices[4].position.z, 5, 1e-5f);
    // Mirrored or not, each copy's faces still point towards -z, where the camera is.
    for (std::size_t i = 0; i < merged.indices.size(); i += 3) {
        const Vec3 a = merged.vertices[merged.indices[i]].position;
        const Vec3 b = merged.vertices[merged.indices[i + 1]].position;
        const Vec3 c = merged.vertices[merged.indices[i + 2]].position;
        EXPECT_LT(glm::cross(b - a, c - a).z, 0) << "triangle " << i / 3;
    }
}

TEST(DrawList, SmallBlendedMeshesInARowInEqualMaterialsAreDrawnAsOne) {
    const MeshPtr square = Square();
    MeshData large;
    for (int i = 0; i < 100; ++i) large.Append(square->Geometry(), At({0, 0, 0}, 0.5f));
    const Mesh big(large);
    const Material text{.blend = Blend::Alpha}, same = text, other{.color = {1, 0, 0, 1}, .blend = Blend::Alpha};
    DrawList list({}, {});
    // Far to near: two equal materials, then another, then a large mesh in the first again.
    list.Add(*square, text, At({0, 0, 9}));
    list.Add(*square, same, At({0, 0, 8}));
    list.Add(*square, other, At({0, 0, 7}));
    list.Add(big, text, At({0, 0, 6}));
    list.Add(*square, text, At({0, 0, 5}));
    list.Sort();

    // The nearest square shares the first two's material but can't join them: `other` and `big`
    // lie between in depth, and blending depends on order. `big`, with 100 * 4 = 400 vertices,
    // stays a mesh of its own.
    ASSERT_EQ(list.Blended().size(), 4);
    const MeshData& joined = list.Blended()[0].mesh->Geometry();
    ASSERT_EQ(joined.vertices.size(), 8);
    EXPECT_NEAR(joined.vertices[0].position.z, 9, 1e-5f);
    EXPECT_NEAR(joined.vertices[4].position.z, 8, 1e-5f);
    // Joined vertices are already in world space, so any other matrix would move them twice.
    EXPECT_EQ(list.Blended()[0].matrix, Mat4(1));
    EXPECT_EQ(list.Blended()[1].material, &other);
    EXPECT_EQ(list.Blended()[2].mesh, &big);
    EXPECT_EQ(list.Blended()[3].mesh, square.get());
}
