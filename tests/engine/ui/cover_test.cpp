#include "engine/ui/interface_test.h"
#include "engine/ui/opacity.h"

namespace {

using Covers = InterfaceTest;

constexpr Area kWhole{Vec2(0), Vec2(1)};

std::shared_ptr<Texture> Opaque(IVec2 size, Sampling sampling = {}) {
    return std::make_shared<Texture>(Picture(size, Pack(kWhite)), sampling);
}

void ExpectNear(const std::optional<Area>& part, const Area& expected, const std::string& what) {
    ASSERT_TRUE(part.has_value()) << what;
    EXPECT_TRUE(Near(Vec3(part->origin, 0), Vec3(expected.origin, 0), 1e-5f)) << what;
    EXPECT_TRUE(Near(Vec3(part->size, 0), Vec3(expected.size, 0), 1e-5f)) << what;
}

TEST_F(Covers, APictureIsOpaqueAwayFromItsSeeThroughTexelsAndIsLookedAtAnewOnceChanged) {
    const auto texture = Opaque({64, 32});
    ExpectNear(OpaquePart(*texture, kWhole, 1), kWhole, "all opaque");
    ExpectNear(OpaquePart(*texture, {{1, 0}, {-0.5f, 1}}, 1), {{0.5f, 0}, {0.5f, 1}}, "read backwards");

    // A see-through rim on the left costs that side alone the rim and what filtering reads around it.
    for (int y = 0; y < 32; ++y) texture->Edit().At(0, y) = Pack(kClear);
    ExpectNear(OpaquePart(*texture, kWhole, 1), {{9.0f / 64, 0}, {55.0f / 64, 1}}, "a rim");
    ExpectNear(OpaquePart(*texture, {{0.5f, 0}, {0.5f, 1}}, 1), {{0.5f, 0}, {0.5f, 1}}, "a part clear of it");

    texture->Edit({{40, 10}, {41, 11}}).At(40, 10) = Pack(kClear);
    const std::optional<Area> holed = OpaquePart(*texture, {{0.5f, 0.25f}, {0.25f, 0.5f}}, 1);
    ASSERT_TRUE(holed.has_value());
    EXPECT_GE(holed->origin.y, 19.0f / 32) << "a hole below is left out with what filtering reads around it";
}

TEST_F(Covers, NoneIsKnownForPicturesThatFilteringOrTheGraphicsCardKeepFromSight) {
    EXPECT_FALSE(OpaquePart(*Opaque({64, 64}, {.repeat = true}), kWhole, 1)) << "repeats";
    EXPECT_FALSE(OpaquePart(*Opaque({64, 64}, {.mipmaps = true}), kWhole, 12)) << "shrunk far";
    EXPECT_TRUE(OpaquePart(*Opaque({64, 64}, {.mipmaps = true}), kWhole, 3)) << "shrunk a little";
    EXPECT_TRUE(OpaquePart(*Opaque({64, 64}), kWhole, 12)) << "no mipmaps";
    RenderTexture drawnByACamera({64, 64});
    EXPECT_FALSE(OpaquePart(drawnByACamera, kWhole, 1)) << "on the graphics card alone";
}

TEST_F(Covers, OnlyUprightFullyOpaqueImagesCoverWhatIsUnderThem) {
    const std::pair<std::string, std::optional<Area>> cases[] = {
        {R"({"rect": {"size": [400, 300], "offset": [0, -200]}, "image": {}})", Area{{340, 610}, {400, 300}}},
        {R"({"rect": {"size": 400}, "image": {"color": ["white", 0.99]}})", std::nullopt},
        {R"({"rect": {"size": 400}, "image": {}, "group": {"opacity": 0.5}})", std::nullopt},
        {R"({"rect": {"size": 400}, "rotation": [0, 0, 10], "image": {}})", std::nullopt},
        {R"({"rect": {"size": 400}, "image": {}, "children": [
            {"rect": {"size": 200}, "image": {"color": "red"}}]})",
         Area{{340, 760}, {400, 400}}},
        {R"({"rect": {"size": 400}, "group": {"clip": true}, "children": [
            {"rect": {"size": [1000, 100]}, "image": {}}]})",
         Area{{340, 910}, {400, 100}}},
    };
    for (const auto& [json, expected] : cases) {
        Object& canvas = SpawnCanvas(json);
        const std::vector<Area>& covers = Ui::BuildOverlay().Covers();
        if (expected) {
            ASSERT_FALSE(covers.empty()) << json;
            EXPECT_EQ(covers.front(), *expected) << json;
        } else {
            EXPECT_TRUE(covers.empty()) << json;
        }
        canvas.Destroy();
        Frames(1);
    }
}

}  // namespace
