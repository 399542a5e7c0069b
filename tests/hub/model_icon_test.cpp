/*
 * Checks the icons that are photographed from models. ModelIcon answers a texture at once, and its
 * picture is taken later, as frames are drawn; AnyWaiting tells whether orders are still open.
 * Shown draws until none is, lays the icon over white and reads the pixels back, so the tests
 * judge an icon by the share of each colour.
 */
#include "hub/model_icon.h"

#include "engine/audio/audio_source.h"
#include "engine/core/screen.h"
#include "engine/ui/ui.h"
#include "support/game/game_test.h"

namespace {

class ModelIconTest : public GameTest {
protected:
    /// The icon as it is drawn over a white window.
    Picture Shown(const TexturePtr& icon) {
        // The high order puts this canvas over the scene. The first image is the white ground and
        // the second holds the icon, so the transparent parts of the icon read as white.
        Object& canvas = Spawn(Data::Parse(R"({"canvas": {"order": 99}, "children": [{"image": {}}, {"image": {}}]})"));
        canvas.Child(1).Require<Image>().sprite = icon;
        while (ModelIcons::AnyWaiting()) driver->Draw();
        Picture picture = driver->Draw().ReadPixels();
        // Hidden again, so that it stays out of later pictures.
        canvas.Hide();
        return picture;
    }

    static float ShareOf(const Picture& picture, bool (*matches)(Color32)) {
        return static_cast<float>(std::ranges::count_if(picture.pixels, matches)) /
               static_cast<float>(picture.pixels.size());
    }
    // The limits for red and dark are wide because shading varies, while IsWhite is exact and so
    // counts only ground that the model leaves bare.
    static bool IsRed(Color32 pixel) { return pixel.r > 180 && pixel.g < 110; }
    static bool IsDark(Color32 pixel) { return pixel.r < 110 && pixel.g < 110; }
    static bool IsWhite(Color32 pixel) { return pixel.r == 255 && pixel.g == 255 && pixel.b == 255; }
};

TEST_F(ModelIconTest, AModelFillsATransparentSquareInColourOrAsASilhouette) {
    Start("ItemCollection");
    const Picture open = Shown(ModelIcon({.model = "models/toy_car"}));
    EXPECT_GT(ShareOf(open, IsRed), 0.1f);
    EXPECT_GT(ShareOf(open, IsWhite), 0.25f);

    const Picture locked = Shown(ModelIcon({.model = "models/toy_car", .locked = true}));
    EXPECT_GT(ShareOf(locked, IsDark), 0.4f);
    // Dark and white together leave less than 4 percent for blended edges, so no colour of the car
    // can show through.
    EXPECT_GT(ShareOf(locked, IsDark) + ShareOf(locked, IsWhite), 0.96f);
}

TEST_F(ModelIconTest, AModelIsMadeOnceOnlyWhenAFrameIsDrawnAndLeavesNoTrace) {
    Start("ItemCollection");
    // Counts the calls of prepare, and so how often a model is made for this order.
    int made = 0;
    Ref<Object> model;
    const ModelIconOrder order{.model = "vehicles/car_3001", .prepare = [&](Object& car) {
                                   ++made;
                                   model = car;
                                   EXPECT_FALSE(car.GetInChildren<AudioSource>()->IsPlaying());
                               }};
    const TexturePtr icon = ModelIcon(order);
    // A second of play without drawing must not make the model.
    driver->Wait(1);
    EXPECT_EQ(made, 0);

    // An equal order answers the same texture, so the second request adds no work.
    EXPECT_EQ(ModelIcon(order), icon);
    while (ModelIcons::AnyWaiting()) driver->Draw();
    ASSERT_EQ(made, 1);
    // The model is hidden as soon as it has been photographed, and is destroyed by the next frame.
    EXPECT_FALSE(model->IsActive());
    driver->Frame();
    EXPECT_FALSE(model);
}

TEST_F(ModelIconTest, AModelLostWithItsSceneBeforeItsPictureIsTakenIsMadeAgain) {
    Start("ItemCollection");
    while (ModelIcons::AnyWaiting()) driver->Draw();
    const TexturePtr icon = ModelIcon({.model = "models/toy_car"});
    // A single draw makes the model but does not yet photograph it, which is the moment this test
    // needs.
    driver->Draw();
    ASSERT_TRUE(ModelIcons::AnyWaiting()) << "made, and still to be photographed";
    // The change of scene destroys the model but not the order, so Shown can still bring the icon
    // to completion.
    driver->Enter("Market");
    EXPECT_GT(ShareOf(Shown(icon), IsRed), 0.1f);
}

TEST_F(ModelIconTest, TheIconsThatASceneAsksForAsItIsMadeAreInPlaceInItsFirstFrame) {
    // The first frame drawn also builds the renderer's programs.
    Start("ItemCollection");
    while (ModelIcons::AnyWaiting()) driver->Draw();
    driver->Enter("ScribbleClimb");
    ASSERT_TRUE(ModelIcons::AnyWaiting());
    driver->Draw();
    EXPECT_FALSE(ModelIcons::AnyWaiting());

    // One asked for later waits its turn, and so spares the frames of play.
    const TexturePtr icon = ModelIcon({.model = "models/toy_car"});
    // This frame takes the game past the first one of the scene, after which one draw no longer
    // finishes an icon.
    driver->Frame();
    driver->Draw();
    EXPECT_TRUE(ModelIcons::AnyWaiting());
    EXPECT_GT(ShareOf(Shown(icon), IsRed), 0.1f);
}

TEST_F(ModelIconTest, AnIconHasAsManyPixelsAsItsScreenCanShowAndNoMore) {
    Start("ItemCollection");
    // The window is shared state, so its size and density are kept here and put back at the end.
    const float dpi = Screen::Dpi();
    const IVec2 window = Screen::WindowPixels();
    struct Case {
        int windowWidth;
        int size;
        int side;
    };
    // The side follows the window width, with 1080 giving the full size: 256 * 540 / 1080 = 128,
    // and 256 * 100 / 1080 = 23.7 becomes 24. A wider window adds nothing, and a width of 20,
    // which would give 4.7, is held at 16.
    for (const Case c : {Case{540, 256, 128}, Case{1080, 256, 256}, Case{1440, 256, 256}, Case{540, 512, 256},
                         Case{100, 256, 24}, Case{20, 256, 16}}) {
        Screen::SetWindow({c.windowWidth, c.windowWidth * 2}, dpi);
        EXPECT_EQ(ModelIcon({.model = "models/toy_car", .size = c.size})->Size(), IVec2(c.side)) << c.windowWidth;
    }
    Screen::SetWindow(window, dpi);
}

}  // namespace
