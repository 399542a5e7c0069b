/*
 * Plays the vehicle collection scene through a driver that taps and drags like a player, then
 * checks both the screen and the stored state. Choose brings a cell into reach and puts its
 * vehicle on the stand, and btnAdReward and btnPlay then act on that vehicle. WatchAdvert lets an
 * advert run to its reward, whereas AbandonAdvertOf closes it early, and the tests contrast the
 * two. Preferences given to Open stand for adverts and vehicles of earlier sessions.
 */
#include "engine/audio/audio_source.h"
#include "frame/behaviours/material_glow_vehicle.h"
#include "hub/collection/item_collection_model.h"
#include "hub/collection/panel_item_collection.h"
#include "race/gm.h"
#include "race/racer/player.h"
#include "race/vehicle/vehicle_identity.h"
#include "support/game/game_test.h"
#include "support/service_log.h"

namespace ItemCollection::Scripts {
namespace {

class CollectionTest : public GameTest {
protected:
    void Open(const Setup& setup = {}) { Start("ItemCollection", setup).Wait(kSettle); }

    /// Drags the list up until the cell is in reach, and taps it.
    void Choose(int id) {
        const std::string cell = "cell" + std::to_string(id);
        // Twelve drags bound the search, so a cell that never comes into reach ends in the click
        // below and not in an endless loop.
        for (int drags = 0; drags < 12 && !driver->CanClick(cell); ++drags) {
            driver->Press(Playtest::Driver::At(0.5f, 0.1f));
            driver->Move(Playtest::Driver::At(0.5f, 0.25f), 0.3f);
            // The finger rests before it lifts, so no movement is in progress at the release.
            driver->Wait(kSettle);
            driver->Release();
            driver->Wait(kSettle);
        }
        driver->Click(cell);
        driver->Wait(kSettle);
    }

    void AbandonAdvertOf(const char* button) {
        driver->Click(button);
        driver->Wait(kSettle);
        driver->Click("adClose");
        driver->Wait(kSettle);
    }

    static std::string Badge(int id) {
        // A hidden counter reads as an empty string, which tells a collected vehicle from one at
        // "0/2".
        const Object& count = FindObject("cell" + std::to_string(id))->Require("txtAdCount");
        return count.IsActive() ? count.Require<Text>().GetText() : "";
    }
    static std::string Offer() { return FindObject("txtPanelWatchAdCount")->Require<Text>().GetText(); }
    // Looked up at each call, so a test sees whichever model a later choice or unlock has put on
    // the stand.
    static Object& OnStand() { return *ItemCollectionModel::Instance().currentGameObjet; }
    static ItemCollectionDataManager& Collection() { return ItemCollectionDataManager::Instance(); }

    static constexpr float kSettle = 0.5f;  // Seconds.
};

TEST_F(CollectionTest, EveryVehicleHasAModelWithItsIdAndOnlyTheFirstIsCollected) {
    Open();
    EXPECT_EQ(FindComponents<CollectionItem>().size(), 29u);
    EXPECT_EQ(OnStand().Require<VehicleIdentity>().Id, 1001);
    for (const auto& [id, adverts, collected] : Collection().GetAllData()) {
        SCOPED_TRACE(id);
        // The thousands digit of the id is the number of adverts: 2001 / 1000 = 2 gives "0/2", and
        // 3018 gives "0/3".
        EXPECT_EQ(Badge(id), id == 1001 ? "" : "0/" + std::to_string(id / 1000));
        const auto model = VehicleModels().GetObject(id);
        ASSERT_TRUE(model);
        EXPECT_EQ(Spawn(*model).Require<VehicleIdentity>().Id, id);
    }
    // An unknown id answers an entry whose id is 0, and a null icon, so callers can test for both.
    EXPECT_EQ(Collection().GetCollectionItemData(42).id, 0);
    EXPECT_FALSE(VehicleIcons().GetObject(42));
}

TEST_F(CollectionTest, OnlyAdvertsWatchedToTheirEndUnlockAVehicle) {
    Open();
    Choose(2001);
    EXPECT_FALSE(FindObject("btnPlay"));
    AbandonAdvertOf("btnAdReward");
    EXPECT_EQ(Offer(), "0/2");

    driver->Click("btnAdReward");
    WatchAdvert();
    EXPECT_EQ(Offer(), "1/2");
    EXPECT_EQ(Badge(2001), "1/2");
    EXPECT_FALSE(Collection().IsUnlockedItem(2001));

    driver->Click("btnAdReward");
    WatchAdvert();
    EXPECT_TRUE(Collection().IsUnlockedItem(2001));
    EXPECT_EQ(Badge(2001), "");
    EXPECT_EQ(ServiceLog::Count("CollectionOnlineAdComplete"), 2);
    EXPECT_FALSE(FindObject("panelWatchAd"));
    EXPECT_TRUE(driver->CanClick("btnPlay"));
    EXPECT_TRUE(FindObject("unlockParticleList")->GetInChildren<ParticleSystem>()->IsPlaying());
}

TEST_F(CollectionTest, PlayingHandsTheChosenVehicleToTheRaceAfterAWholeAdvert) {
    // The entry "3004": 1 marks the vehicle as collected, so btnPlay is offered as soon as it is
    // chosen.
    Open({.preferences = R"({"3004": 1})"});
    Choose(3004);
    AbandonAdvertOf("btnPlay");
    EXPECT_EQ(Scenes::ActiveName(), "ItemCollection");
    EXPECT_FALSE(Collection().IsFromCollectionPanel);

    driver->Click("btnPlay");
    WatchAdvert();
    ASSERT_EQ(Scenes::ActiveName(), "JandorScene");
    EXPECT_TRUE(GM::Instance().StartGame);
    EXPECT_FALSE(Collection().IsFromCollectionPanel);
    const auto carried = GM::Instance().player->Self().AllInChildren<VehicleIdentity>();
    EXPECT_EQ(std::ranges::count(carried, 3004, &VehicleIdentity::Id), 1);
}

TEST_F(CollectionTest, TheStandKeepsEnginesSilentAndLightsOnlyACollectedVehicle) {
    // Two of the three adverts for 3018 are already counted, so the single advert below completes
    // the set.
    Open({.preferences = R"({"AdCount-3018": 2})"});
    Choose(3018);
    EXPECT_FALSE(OnStand().Require<MaterialGlowVehicle>().IsEnabled());
    EXPECT_FALSE(FindObject("Police-Car-Light"));

    driver->Click("btnAdReward");
    WatchAdvert();
    // One identity in the whole scene shows that the model of the locked state does not stay
    // beside the collected one.
    EXPECT_EQ(FindComponents<VehicleIdentity>().size(), 1u);
    EXPECT_TRUE(FindObject("Police-Car-Light"));
    EXPECT_FALSE(OnStand().GetInChildren<AudioSource>()->IsPlaying());
    const MeshRenderer& lamp = *OnStand().Require<MaterialGlowVehicle>().lightObject.front();
    // The lamp flashes, so its red is awaited for up to a second; a single reading could fall in a
    // dark moment.
    driver->Until([&] { return lamp.material->emission.r > 0.5f; }, 1, "a flash");
}

}  // namespace
}  // namespace ItemCollection::Scripts
