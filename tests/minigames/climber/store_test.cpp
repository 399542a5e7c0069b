/*
 * Exercises the vehicle store through its cells and compares three things: what a cell shows,
 * which body is mounted on the player and what is saved in the preferences. A preview changes the
 * mounted body alone, whereas a selection is also saved and outlives the closing of the store.
 */
#include "climber_fixture.h"
#include "engine/ui/ui.h"

namespace project::climber {
namespace {

class ClimberStoreTest : public ClimberTest {
protected:
    void Press(std::string_view cell, std::string_view button) {
        // The path runs from the cell to its button, as in Shark and then buyButton, which keeps
        // equal button names in different cells apart.
        driver->Tap(FindObject("contentTr")->Require(cell).Require(button).Position());
        driver->Wait(0.2f);
    }

    static bool Shows(std::string_view path) { return FindObject("contentTr")->Require(path).IsActive(); }
    static std::string Mounted() { return Player().Self().GetInChildren<Vehicle>()->Self().name; }
};

}  // namespace

TEST_F(ClimberStoreTest, ALockedBodyIsOnlyPreviewedAndAnUnknownIdFallsBackToTheFirst) {
    OpenStore({.preferences = R"({"SelectedId": 5})"});
    EXPECT_EQ(Mounted(), "buggy");
    EXPECT_TRUE(Shows("Buggy/selectedProductBg") && !Shows("Buggy/buyButton") && Shows("Shark/buyButton"));

    Press("Shark", "itemButton");
    // The preview swaps the body and also moves the wheel mounts to fit it, while the saved
    // selection stays with the first body, 2317.
    EXPECT_EQ(Mounted(), "shark");
    EXPECT_TRUE(Near(FindObject("player")->Require("leftB_HJ").LocalPosition(), {-0.93f, -0.3f, -0.85f}, 0.03f));
    CloseStore();
    EXPECT_EQ(Mounted(), "buggy");
    EXPECT_EQ(Preferences::GetInt("SelectedId"), 2317);
}

TEST_F(ClimberStoreTest, OnlyAWatchedAdvertUnlocksABody) {
    auto& play = OpenStore();
    Press("Rocket", "buyButton");
    play.Click("adClose");
    // Gives a late unlock time to show up before the cell and the saved key are checked.
    play.Wait(2);
    EXPECT_TRUE(Shows("Rocket/buyButton"));
    EXPECT_FALSE(Preferences::HasKey("Product_2322"));

    Press("Rocket", "buyButton");
    WatchAdvert();
    play.Wait(0.2f);
    EXPECT_EQ(Mounted(), "rocket");
    EXPECT_EQ(Preferences::GetInt("Product_2322"), 1);
    EXPECT_EQ(Preferences::GetInt("SelectedId"), 2322);
    EXPECT_TRUE(FindObject("buyEffect")->Require<ParticleSystem>().IsPlaying());
    EXPECT_TRUE(Shows("Rocket/selectedProductBg") && Shows("Buggy/myProductBg"));

    // A body already owned is selected by a plain press, with no advert, and the rocket stays
    // owned.
    Press("Buggy", "itemButton");
    EXPECT_EQ(Preferences::GetInt("SelectedId"), 2317);
    EXPECT_TRUE(Shows("Buggy/selectedProductBg") && Shows("Rocket/myProductBg"));
}

}  // namespace project::climber
