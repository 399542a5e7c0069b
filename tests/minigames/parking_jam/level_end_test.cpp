/*
 * Plays the parking game to the end of its levels and beyond, covering the reward, the stored
 * level count, the reported events and the choice of the next level. Clear lets the pilot empty a
 * park and returns the base reward, from which the payment tests go on. The skip tests press the
 * restart button instead and need no cleared park. The last part swipes at random and checks that
 * the parked cars neither overlap nor stray outside the park.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/storage/safe_file.h"
#include "engine/ui/ui.h"
#include "hub/ui_manager.h"
#include "parking_fixture.h"
#include "race/gm.h"

namespace ParkingJam::Scripts {
namespace {

class LevelEndTest : public ParkingTest {
protected:
    /// Clears the first level with the pilot; the panel is then open.
    int Clear(int levelCount = 0) {
        // The argument is a number of levels already completed, so 0 plays the first level and 5
        // the sixth.
        Playtest::Autoplay(OpenPark(levelCount), 60);
        driver->Wait(1);
        return std::stoi(FindObject("rewardText")->Require<Text>().GetText());
    }
};

TEST_F(LevelEndTest, ThePilotClearsEveryLevelInTurnAndEachHasAsManyCarsAsItCounts) {
    OpenPark();
    for (int level = 0; level < kLevelCount; ++level) {
        const Level& shown = *LevelManager::Instance().current;
        // The level states its number of cars separately from the cars placed in it, so an edit to
        // one has to be matched in the other.
        ASSERT_EQ(shown.Self().AllInChildren<Player>().size(), static_cast<std::size_t>(shown.numberOfCar));
        Playtest::Autoplay(*driver, 120);
        driver->Wait(0.5f);
        driver->Click("nextButton");
        // The way to the next level passes through an advert, and the wait below would run out if
        // it stayed open.
        WatchAdvert();
        driver->Until([] { return !PanelShown(); }, 6, "the next level");
        driver->Wait(0.2f);
        EXPECT_EQ(LevelManager::LevelCount(), level + 1);
    }
}

TEST_F(LevelEndTest, AClearedParkOpensThePanelCountsTheLevelAndReportsIt) {
    const int reward = Clear();
    EXPECT_THAT(reward, testing::AnyOf(10, 15, 20, 25));
    EXPECT_EQ(LevelManager::LevelCount(), 1);
    EXPECT_FALSE(FindObject("homeButtonInGame")) << "hidden";
    // The whole file is compared, so the order of the events and the absence of others count too.
    // The names number levels from 1, while the stored count starts at 0.
    EXPECT_EQ(ReadFile(dataFolder / "eventsvault.json"), R"(["parking_start_1","parking_complete_1"])");
}

TEST_F(LevelEndTest, ReportsStopAfterTheFifthLevel) {
    // A count of 5 means the sixth level. It is cleared and counted as usual, but no completion
    // event is added.
    Clear(5);
    EXPECT_EQ(LevelManager::LevelCount(), 6);
    EXPECT_EQ(ReadFile(dataFolder / "eventsvault.json"), R"(["parking_start_1"])");
}

TEST_F(LevelEndTest, NextPaysTheBaseRewardAfterTheFlyAndOpensTheNextLevel) {
    const int reward = Clear();
    driver->Click("nextButton");
    WatchAdvert();
    // The second level is recognised by its four cars. The current level is tested first, as it
    // may be empty during the change.
    driver->Until([] { return LevelManager::Instance().current && LevelManager::Instance().current->numberOfCar == 4; },
                  5, "the second level");
    EXPECT_EQ(UIManager::GetTotalCoin(), reward);
}

TEST_F(LevelEndTest, HomeDuringTheFlyPaysNoSecondTime) {
    const int reward = Clear();
    driver->Click("nextButton");
    WatchAdvert();
    driver->Click("homeButton");  // while the coins fly
    driver->Click("homeButton");
    driver->Until("JandorScene", 5);
    // Stays in the hub for a while so that a payment arriving late would show in the total.
    driver->Wait(2);
    EXPECT_EQ(UIManager::GetTotalCoin(), reward);
}

TEST_F(LevelEndTest, AGrantedAdvertPaysTheMultipliedRewardAndARefusedOneChangesNothing) {
    const int reward = Clear();
    // Sends the player back to JandorScene after the reward, which is the scene awaited below.
    GM::IsPlayingMiniGame = true;
    driver->Click("collectButton");
    WatchAdvert();
    driver->Wait(0.2f);
    const int shown = std::stoi(FindObject("reward2X_Text")->Require<Text>().GetText());
    driver->Until("JandorScene", 5);
    EXPECT_GE(shown, 2 * reward);
    EXPECT_EQ(UIManager::GetTotalCoin(), shown);
}

TEST_F(LevelEndTest, SkipMovesOnALevelAndPastTheLastAnyLevelMayCome) {
    OpenPark(kLevelCount);
    std::set<int> seen;
    for (int skip = 1; skip <= 6; ++skip) {
        // The number of cars stands in for the level's identity. Different levels may share a
        // number, so the test asks for no more than two distinct values.
        seen.insert(LevelManager::Instance().current->numberOfCar);
        driver->Click("restartButtonInGame");
        driver->Wait(0.3f);
        EXPECT_EQ(LevelManager::LevelCount(), kLevelCount + skip);
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(LevelEndTest, ADamagedCountPlaysSomeLevel) {
    // A negative count must still lead to a level that exists and has cars.
    OpenPark(-3);
    ASSERT_TRUE(LevelManager::Instance().current);
    EXPECT_GT(LevelManager::Instance().current->numberOfCar, 0);
}

TEST_F(LevelEndTest, SkipFromTheHighestCountMovesOnWithoutWrappingRound) {
    // Adding one to the largest int would overflow, so the count has to stay positive by some
    // other means than a plain increment.
    OpenPark(std::numeric_limits<int>::max());
    driver->Click("restartButtonInGame");
    driver->Wait(0.3f);
    EXPECT_GT(LevelManager::LevelCount(), 0);
    EXPECT_TRUE(LevelManager::Instance().current);
}

/// A level and a seed for the swipes.
class RandomSwipeTest : public ParkingTest, public testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(RandomSwipeTest, NeverPushACarIntoAnotherOrOffTheMap) {
    OpenPark(std::get<0>(GetParam()));
    Generator chance(std::get<1>(GetParam()));
    const Camera& camera = *Camera::Main();
    // Returns a description of the first overlap found, or an empty string, which lets the
    // assertion print the two cars. Cars on the road or already inactive are left out, since they
    // may cross the park's bounds.
    const auto overlapping = [] {
        std::vector<const Collider*> parked;
        for (const Player* car : FindComponents<Player>()) {
            if (!car->Self().IsActive() || OnRoad(*car)) continue;
            const Bounds bounds = car->Self().Require<Collider>().WorldBounds();
            EXPECT_TRUE(bounds.min.x > -8.2f && bounds.max.x < 8.2f && bounds.min.z > -10.2f && bounds.max.z < 10.2f)
                << car->Self().name << " left the park without taking the road";
            for (const Collider* other : parked) {
                const Bounds theirs = other->WorldBounds();
                // An overlap counts only when it is deeper than 0.05 on both axes. Cars spanning 0
                // to 1.04 and 1 to 2 in x pass as touching, while 0 to 1.1 and 1 to 2 do not.
                if (bounds.min.x < theirs.max.x - 0.05f && theirs.min.x < bounds.max.x - 0.05f &&
                    bounds.min.z < theirs.max.z - 0.05f && theirs.min.z < bounds.max.z - 0.05f) {
                    return fmt::format("{} at {},{} ran into {} at {},{}", car->Self().name, car->Self().Position().x,
                                       car->Self().Position().z, other->Self().name, other->Self().Position().x,
                                       other->Self().Position().z);
                }
            }
            // Added after its own comparison, so a car is not checked against itself and each pair
            // is compared once.
            parked.push_back(&car->Self().Require<Collider>());
        }
        return std::string();
    };
    // Ends early when the panel opens, as there is then nothing left to swipe.
    for (int swipe = 0; swipe < 240 && !PanelShown(); ++swipe) {
        const Vec3 at(chance.Range(-8.0f, 8.0f), 0, chance.Range(-10.0f, 10.0f));
        const Vec3 screen = camera.WorldToScreenPoint(at);
        const float angle = chance.Range(0.0f, 2 * kPi);
        driver->Press({screen.x, screen.y});
        driver->Move(Vec2(screen.x, screen.y) + Vec2(std::cos(angle), std::sin(angle)) * 150.0f, 0.1f);
        driver->Release();
        // Checks after every eighth swipe, at 7, 15 and so on, so that several cars can be moving
        // at once in between.
        if (swipe % 8 == 7) {
            driver->Until(
                [] {
                    return std::ranges::none_of(FindComponents<Player>(),
                                                [](const Player* car) { return car->shallMove; });
                },
                10, "the cars to stop");
            // A car that has bumped still backs off after it stops driving, so positions are
            // compared once that is over.
            driver->Wait(0.6f);
            ASSERT_EQ(overlapping(), "") << "after swipe " << swipe;
        }
    }
}

// Three levels with four seeds each make twelve runs, and a seed repeats its swipes exactly.
INSTANTIATE_TEST_SUITE_P(Levels, RandomSwipeTest,
                         testing::Combine(testing::Values(11, 9, 7), testing::Values(1u, 3u, 5u, 7u)));

}  // namespace
}  // namespace ParkingJam::Scripts
