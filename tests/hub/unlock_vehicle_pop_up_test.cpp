/*
 * Tests the offer, made before a race, to ride the last vehicle in return for an advert. Remote
 * settings passed to the scene choose the vehicle set and the first level with an offer. The tests
 * then accept it, dismiss it or expect none.
 */
#include "hub/unlock_vehicle_pop_up.h"

#include <fmt/core.h>

#include "race/gm.h"
#include "race/racer/player.h"
#include "support/game/game_test.h"

namespace {

class UnlockVehiclePopUpTest : public GameTest {
protected:
    /// The first level with this vehicle set, and the offer made from this level number on.
    void Open(int vehicleSet, int fromLevel = 1) {
        // Open(3) sends the list id 503. The doubled braces are fmt's escape for the JSON's own.
        const std::string remote = fmt::format(
            R"({{"remote": {{"StartUnlockPopUp": "{}", "LevelVehicleIdList": "{}"}}}})", fromLevel, 500 + vehicleSet);
        Start("JandorScene", {.settings = remote}).Wait(0.5f);
    }

    static bool IsOffered() { return static_cast<bool>(GM::Instance().unlockVehiclePop); }
};

TEST_F(UnlockVehiclePopUpTest, AWholeAdvertPutsTheRacerInTheLastVehicle) {
    Open(0);
    EXPECT_EQ(FindObject("imgEndVehicleIcon")->Require<Image>().sprite,
              ItemCollection::Scripts::VehicleIcons().GetObject(3002));
    driver->Click("btnWatchAd");
    driver->Wait(0.5f);
    driver->Click("adClose");
    driver->Wait(0.5f);
    // An advert closed early gives nothing and leaves the offer standing, so it can be watched
    // again.
    EXPECT_TRUE(IsOffered());
    EXPECT_EQ(GM::Instance().player->Collectable, 0);

    driver->Click("btnWatchAd");
    WatchAdvert();
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(GM::Instance().isMaxVehicle);
    EXPECT_FALSE(GM::Instance().StartGame);
    EXPECT_EQ(GM::Instance().player->Collectable, 42);
}

TEST_F(UnlockVehiclePopUpTest, ItsCloseButtonAndTheStartBothDismissIt) {
    Open(3);
    for (const char* button : {"btnClose", "ButtonStart"}) {
        ASSERT_TRUE(IsOffered());
        driver->Click(button);
        driver->Wait(0.2f);
        EXPECT_FALSE(IsOffered()) << button;
        EXPECT_FALSE(GM::Instance().isMaxVehicle);
        // The offer is gone after a dismissal, so the scene is loaded again for the second button.
        Scenes::Reload();
        driver->Wait(0.5f);
    }
}

TEST_F(UnlockVehiclePopUpTest, NothingIsOfferedBeforeItsFirstLevel) {
    Open(0, 2);
    EXPECT_FALSE(IsOffered());
}

TEST_F(UnlockVehiclePopUpTest, NothingIsOfferedForASetOutsideTheCollection) {
    Open(7);
    EXPECT_FALSE(IsOffered());
}

}  // namespace
