#include "engine/render/draw_list.h"

#include "meshes.h"

namespace {

Mat4 At(Vec3 position, float scale = 1) {
    return Compose(position, kNoRotation, Vec3(scale));
}

}  // namespace

TEST(DrawList, LeavesOutWhatIsBesideTheViewOrLostInFog) {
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

TEST(DrawList, OnlyNearCastersAndWhatLiesBehindThemTakePartInShadows) {
    const MeshPtr square = Square();
    const Material material;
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
