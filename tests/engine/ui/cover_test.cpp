/*
 * Checks which parts of a picture are known to be opaque or of one colour, and what the interface
 * makes of that: areas that cover what lies under them, and quads drawn without their picture. An
 * answer is not there yet in the frame that first asks, so the Known helpers ask, begin a new
 * frame and ask again. Editing a texture discards what was known, and the asking starts over.
 */
#include "engine/ui/image.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/opacity.h"

namespace {

using Covers = InterfaceTest;

constexpr Area kWhole{Vec2(0), Vec2(1)};

std::shared_ptr<Texture> Opaque(IVec2 size, Sampling sampling = {}) {
    return std::make_shared<Texture>(Picture(size, Pack(kWhite)), sampling);
}

/// What is learnt of a picture is known from the frame of the interface after the one that first asks.
template <class Answer, class Ask>
Answer Learnt(Ask ask) {
    // This answer is dropped; the call is made so that the picture gets looked at.
    ask();
    BeginInterfaceFrame();
    return ask();
}

std::optional<Area> KnownOpaquePart(Texture& texture, Area uv, float texelsPerPixel) {
    return Learnt<std::optional<Area>>([&] { return OpaquePart(texture, uv, texelsPerPixel); });
}

std::optional<Color32> KnownFlatColour(Texture& texture, Area uv, float texelsPerPixel) {
    return Learnt<std::optional<Color32>>([&] { return FlatColour(texture, uv, texelsPerPixel); });
}

void ExpectNear(const std::optional<Area>& part, const Area& expected, const std::string& what) {
    // A failed ASSERT leaves this helper before the missing part is read below.
    ASSERT_TRUE(part.has_value()) << what;
    EXPECT_TRUE(Near(Vec3(part->origin, 0), Vec3(expected.origin, 0), 1e-5f)) << what;
    EXPECT_TRUE(Near(Vec3(part->size, 0), Vec3(expected.size, 0), 1e-5f)) << what;
}

TEST_F(Covers, APictureIsOpaqueAwayFromItsSeeThroughTexelsAndIsLookedAtAnewOnceChanged) {
    const auto texture = Opaque({64, 32});
    EXPECT_FALSE(OpaquePart(*texture, kWhole, 1)) << "unknown in the frame that first asks, while it is learnt";
    EXPECT_FALSE(OpaquePart(*texture, kWhole, 1)) << "nor later in that frame";
    BeginInterfaceFrame();
    ExpectNear(OpaquePart(*texture, kWhole, 1), kWhole, "all opaque");
    // A negative width reads from 1 back to 0.5, and the answer comes with a positive size.
    ExpectNear(OpaquePart(*texture, {{1, 0}, {-0.5f, 1}}, 1), {{0.5f, 0}, {0.5f, 1}}, "read backwards");

    // A see-through rim on the left costs that side alone the rim and what filtering reads around it.
    for (int y = 0; y < 32; ++y) texture->Edit().At(0, y) = Pack(kClear);
    EXPECT_FALSE(OpaquePart(*texture, kWhole, 1)) << "looked at anew once changed";
    BeginInterfaceFrame();
    // One texel of rim and eight of margin make 9, which leaves 55 of the 64.
    ExpectNear(OpaquePart(*texture, kWhole, 1), {{9.0f / 64, 0}, {55.0f / 64, 1}}, "a rim");
    ExpectNear(OpaquePart(*texture, {{0.5f, 0}, {0.5f, 1}}, 1), {{0.5f, 0}, {0.5f, 1}}, "a part clear of it");

    texture->Edit({{40, 10}, {41, 11}}).At(40, 10) = Pack(kClear);
    const std::optional<Area> holed = KnownOpaquePart(*texture, {{0.5f, 0.25f}, {0.25f, 0.5f}}, 1);
    ASSERT_TRUE(holed.has_value());
    // The part asked for covers rows 8 to 24. Row 10 has the hole, so the rows clear of it begin
    // at 11 + 8 = 19.
    EXPECT_GE(holed->origin.y, 19.0f / 32) << "a hole below is left out with what filtering reads around it";
}

TEST_F(Covers, NoneIsKnownForPicturesThatFilteringOrTheGraphicsCardKeepFromSight) {
    // The temporary picture lives until the end of the whole statement, so both asks see the same
    // one.
    EXPECT_FALSE(KnownOpaquePart(*Opaque({64, 64}, {.repeat = true}), kWhole, 1)) << "repeats";
    // Shrinking far reads the small mipmaps, where one texel stands for a wide block of the
    // picture.
    EXPECT_FALSE(KnownOpaquePart(*Opaque({64, 64}, {.mipmaps = true}), kWhole, 12)) << "shrunk far";
    EXPECT_TRUE(KnownOpaquePart(*Opaque({64, 64}, {.mipmaps = true}), kWhole, 3)) << "shrunk a little";
    EXPECT_TRUE(KnownOpaquePart(*Opaque({64, 64}), kWhole, 12)) << "no mipmaps";
    RenderTexture drawnByACamera({64, 64});
    EXPECT_FALSE(KnownOpaquePart(drawnByACamera, kWhole, 1)) << "on the graphics card alone";
}

TEST_F(Covers, OnlyUprightFullyOpaqueImagesCoverWhatIsUnderThem) {
    // The canvas has its centre at (540, 960), with y pointing up. An offset of -200 moves the
    // first image's centre to 760, and half its height of 300 puts its lower edge at 610. The
    // clipped child keeps 400 of its width of 1000 and starts at 960 - 50 = 910.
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
            // Just the first area is compared, so others, such as a child's, may follow it.
            EXPECT_EQ(covers.front(), *expected) << json;
        } else {
            EXPECT_TRUE(covers.empty()) << json;
        }
        // The canvas has to be gone before the next case, or its areas would count there too.
        canvas.Destroy();
        Frames(1);
    }
}

TEST_F(Covers, APanelsFlatMiddleIsKnownAsOneColourAndDrawnWithoutItsPicture) {
    // A blue panel with a red rim two texels wide.
    const Color32 blue = Pack(Color::Hex(0x3060c0)), red = Pack(Color::Hex(0xff0000));
    Picture picture({64, 64}, blue);
    for (int i = 0; i < 64; ++i) {
        for (int rim = 0; rim < 2; ++rim) {
            picture.At(i, rim) = picture.At(i, 63 - rim) = picture.At(rim, i) = picture.At(63 - rim, i) = red;
        }
    }
    const auto texture = std::make_shared<Texture>(std::move(picture), Sampling{.mipmaps = true});
    const Area middle{Vec2(0.25f), Vec2(0.5f)};
    EXPECT_EQ(KnownFlatColour(*texture, middle, 1), blue) << "the middle";
    // Asked directly, because the picture has just been learnt: a missing answer now comes from
    // the rim and not from the wait. The part begins at texel 6.4, which is 4.4 from the rim.
    EXPECT_FALSE(FlatColour(*texture, {Vec2(0.1f), Vec2(0.8f)}, 1)) << "filtering reads the rim from there";
    EXPECT_FALSE(FlatColour(*texture, middle, 12)) << "shrunk so far that mipmaps read the rim";
    EXPECT_FALSE(KnownFlatColour(*Opaque({64, 64}, {.repeat = true}), kWhole, 1)) << "repeats";

    // Sliced into nine, the panel draws its middle in its colour with no picture, and the rest with it.
    Object& canvas = SpawnCanvas(R"({"rect": {"size": 600}, "image": {"color": "#ffffff80", "slice": 16}})");
    // A slice of 16 texels leaves 16 to 48 as the middle, the very part found to be flat above.
    canvas.Children().front()->Require<Image>().sprite = texture;
    const Overlay overlay = Ui::BuildOverlay();
    const auto plain = std::ranges::find_if(overlay.Batches(), [](const auto& batch) { return !batch.texture; });
    ASSERT_NE(plain, overlay.Batches().end());
    EXPECT_EQ(plain->indexCount, 6u) << "one quad";
    // A batch points into the indices, and these into the vertices. The image's white keeps the
    // blue as it is and brings 0x80 as the alpha.
    const Color32 drawn = overlay.Vertices()[overlay.Indices()[plain->firstIndex]].color;
    EXPECT_EQ(drawn, (Color32{0x30, 0x60, 0xc0, 0x80})) << "the panel's colour times the image's";
    std::uint32_t withPicture = 0;
    for (const Overlay::Batch& batch : overlay.Batches()) withPicture += batch.texture ? batch.indexCount : 0;
    EXPECT_EQ(withPicture, 8u * 6) << "the eight pieces around it";

    texture->Edit().At(32, 32) = red;
    EXPECT_FALSE(KnownFlatColour(*texture, middle, 1)) << "looked at anew once changed";
}

TEST_F(Covers, EachOfAPicturesFlatColoursIsKnownHoweverManyThereAre) {
    constexpr int kWide = 21;  // Each stripe is flat in its middle.
    // Fewer and more colours than are kept two texels to a byte, in pictures of an odd width.
    for (const int stripes : {3, 17}) {
        // Steps of 15 keep the stripes apart and within a byte: the last of 17 has 16 * 15 = 240.
        const auto colour = [](int stripe) { return Color32{static_cast<std::uint8_t>(stripe * 15), 100, 200, 255}; };
        Picture picture({stripes * kWide, kWide});
        for (int y = 0; y < kWide; ++y) {
            for (int x = 0; x < stripes * kWide; ++x) picture.At(x, y) = colour(x / kWide);
        }
        const auto texture = std::make_shared<Texture>(std::move(picture));
        const Vec2 texels(stripes * kWide, kWide);
        for (const int stripe : {0, stripes / 2, stripes - 1}) {
            // A single texel at the centre of the stripe, with ten of the same colour on each side
            // for filtering to read.
            const Area middle{Vec2(stripe * kWide + 10, 10) / texels, Vec2(1) / texels};
            EXPECT_EQ(KnownFlatColour(*texture, middle, 1), colour(stripe)) << stripes << " stripes, stripe " << stripe;
        }
    }
}

}  // namespace
