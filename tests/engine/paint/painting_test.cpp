#include "engine/paint/change_counter.h"
#include "engine/paint/paint_fill.h"
#include "engine/paint/paintable_texture.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace {

/// A box 2 wide, 1 high and 1 deep, dirty red, with a clean white look to paint back.
constexpr std::string_view kBox = R"({"name": "box", "shapes": [{"box": [2, 1, 1], "color": "white"}],
  "paintable": {"size": 128, "start": "dirty", "looks": {"dirty": [{"kind": "fill", "color": "#a03020"}], "clean": []}},
  "changeCounter": {}})";

class PaintingTest : public EngineTest {
protected:
    PaintingTest()
        : box(SpawnJson(kBox)), paintable(box.Require<PaintableTexture>()), counter(box.Require<ChangeCounter>()) {}

    /// What the counter should say, counted pixel by pixel.
    std::size_t PlainCount() {
        const Picture& now = paintable.Current()->Pixels();
        const Picture& reference = paintable.StoredState();
        std::size_t changed = 0;
        for (std::size_t i = 0; i < now.pixels.size(); ++i) {
            if (reference.pixels[i].a == PaintableTexture::kCountedAlpha &&
                counter.Differs(now.pixels[i], reference.pixels[i]))
                ++changed;
        }
        return changed;
    }

    void Stroke(Vec3 from, Vec3 to, float radius = 0.2f, float strength = 1) {
        paintable.Paint({.from = from, .to = to, .radius = radius, .hardness = 0.5f, .strength = strength},
                        paintable.Look("clean")->Pixels());
    }

    Object& box;
    PaintableTexture& paintable;
    ChangeCounter& counter;
};

TEST_F(PaintingTest, EveryPaintedFaceHasPixelsOfItsOwn) {
    const PaintAtlas& atlas = paintable.Atlas();
    ASSERT_GT(atlas.texels.size(), 1000u);
    // Texels of one pixel each, and the six faces of the box all among them.
    std::vector<int> owners(static_cast<std::size_t>(atlas.size.x) * atlas.size.y, 0);
    for (const SurfaceTexel& texel : atlas.texels) ++owners[texel.pixel];
    EXPECT_EQ(*std::max_element(owners.begin(), owners.end()), 1);
    for (const Vec3 side : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        EXPECT_TRUE(std::any_of(
            atlas.texels.begin(), atlas.texels.end(),
            [&](const SurfaceTexel& texel) { return !texel.border && glm::dot(texel.normal, side) > 0.9f; }))
            << side.x << side.y << side.z;
    }
    // A painted vertex is white: the texture carries its colour.
    for (const Vertex& vertex : atlas.mesh.vertices) EXPECT_EQ(vertex.color, (Color32{255, 255, 255, 255}));
}

TEST_F(PaintingTest, TheCounterFollowsStrokesAndAgreesWithAPlainCount) {
    paintable.StoreState();
    EXPECT_EQ(counter.Changed(), 0u);
    // Across the front face and over the edge onto the top, then a weak pass that changes pixels only a little.
    Stroke({-0.9f, 0, 0.5f}, {0.9f, 0.4f, 0.5f});
    Stroke({0, 0.5f, 0.5f}, {0, 0.5f, -0.5f}, 0.3f);
    Stroke({0.8f, -0.3f, -0.5f}, {0.8f, -0.3f, -0.5f}, 0.3f, 0.05f);
    EXPECT_GT(counter.Changed(), 500u);
    EXPECT_EQ(counter.Changed(), PlainCount());
    EXPECT_NEAR(counter.Ratio(), static_cast<float>(PlainCount()) / static_cast<float>(counter.Counted()), 1e-6f);
}

TEST_F(PaintingTest, AFastStrokeLeavesNoGapAndPaintsAcrossTheEdge) {
    // One pass from end to end of the front face: every pixel near the line is painted.
    Stroke({-0.95f, 0.45f, 0.5f}, {0.95f, 0.45f, 0.5f}, 0.15f);
    const Picture& now = paintable.Current()->Pixels();
    const Picture& clean = paintable.Look("clean")->Pixels();
    int nearLine = 0;
    for (const SurfaceTexel& texel : paintable.Atlas().texels) {
        if (texel.border) continue;
        const float off = glm::distance(Vec2(texel.position.y, texel.position.z), Vec2(0.45f, 0.5f));
        if (std::abs(texel.position.x) > 0.9f || off > 0.07f) continue;  // within the brush's solid middle
        ++nearLine;
        EXPECT_EQ(now.pixels[texel.pixel].r, clean.pixels[texel.pixel].r)
            << texel.position.x << " " << texel.position.y;
    }
    // The top face, which meets the front at y = 0.5, is painted as well as the front.
    EXPECT_GT(nearLine, 200);
}

TEST_F(PaintingTest, AHeldBrushReachesItsColourExactly) {
    for (int frame = 0; frame < 200; ++frame) Stroke({0, 0, 0.5f}, {0, 0, 0.5f}, 0.3f, 0.05f);
    const PaintAtlas& atlas = paintable.Atlas();
    const SurfaceTexel* centre = nullptr;
    for (const SurfaceTexel& texel : atlas.texels) {
        if (glm::distance(texel.position, Vec3(0, 0, 0.5f)) < 0.05f) centre = &texel;
    }
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(paintable.Current()->Pixels().pixels[centre->pixel],
              paintable.Look("clean")->Pixels().pixels[centre->pixel]);
}

TEST_F(PaintingTest, TheBoosterFillsTheBarBeforeEveryPixelHasChanged) {
    Object& bar = SpawnJson(R"({"image": {}, "paintFill": {"ratioBooster": 1.25}})");
    auto& fill = bar.Require<PaintFill>();
    struct Case {
        float ratio;
        bool inverse;
        float shown;
    };
    for (const Case& c : {Case{0, false, 0}, Case{0.4f, false, 0.5f}, Case{0.8f, false, 1}, Case{0.95f, false, 1},
                          Case{0, true, 1}, Case{0.4f, true, 0.625f}, Case{0.8f, true, 0}}) {
        fill.inverse = c.inverse;
        EXPECT_NEAR(fill.FillFor(c.ratio), c.shown, 1e-5f) << c.ratio << (c.inverse ? " inverse" : "");
    }
    // With no counters listed it shows every active one; a listed one alone once listed.
    fill.inverse = false;
    paintable.StoreState();
    Stroke({-0.9f, 0, 0.5f}, {0.9f, 0, 0.5f}, 0.4f);
    EXPECT_NEAR(fill.Ratio(), counter.Ratio(), 1e-6f);
    Frames(1);
    EXPECT_NEAR(bar.Require<Image>().fillAmount, std::min(counter.Ratio() * 1.25f, 1.f), 1e-5f);
}

TEST_F(PaintingTest, AReferenceAndMaskTakenLaterMeasureFromThen) {
    Stroke({-0.9f, 0, 0.5f}, {0.9f, 0, 0.5f}, 0.4f);
    ASSERT_GT(counter.Changed(), 0u);
    Picture copy = paintable.ReadableCopy();
    counter.SetMask(copy);
    counter.SetReference(std::move(copy));
    EXPECT_EQ(counter.Changed(), 0u);
    // A mask that leaves every pixel out counts nothing and shows an empty share.
    counter.SetMask(Picture(paintable.Atlas().size, Color32{0, 0, 0, 0}));
    EXPECT_EQ(counter.Counted(), 0u);
    EXPECT_EQ(counter.Ratio(), 0.f);
}

}  // namespace
