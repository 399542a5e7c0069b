// The race's pilot plays whole levels through the pointer alone, as a person would.

#include "hub/ui_manager.h"
#include "playtest/pilots/race.h"
#include "race/race_test.h"

namespace {

constexpr int kFirstLevel = 101;
constexpr int kLevels = 44;

/// Every template in its own order, so that the stored index `i` plays level 101 + i.
std::string AllLevelsInOrder() {
    std::string ids;
    for (int id = kFirstLevel; id < kFirstLevel + kLevels; ++id) ids += fmt::format("{}{}", ids.empty() ? "" : ",", id);
    return fmt::format(R"({{"remote": {{"LevelPrefabIdList": "{}"}}}})", ids);
}

class Level : public GameTest, public testing::WithParamInterface<int> {
protected:
    Playtest::Driver& Play(int index) {
        return Start("JandorScene",
                     {.preferences = fmt::format(R"({{"current_scene": {}}})", index), .settings = AllLevelsInOrder()});
    }
};

TEST_P(Level, IsWonByThePilotInTheTimeOfALevel) {
    const int id = GetParam();
    auto& game = Play(id - kFirstLevel);
    ASSERT_EQ(GM::Instance().currentLvlPrefab->name, std::to_string(id));

    // From the tap that starts the race to the finish line, or to the catch that ends a chase.
    std::optional<double> started, ended;
    const GM& gm = GM::Instance();
    game.frameWrapper = [&](const auto& step) {
        step();
        if (gm.StartGame && !started) started = game.Now();
        if ((gm.FinishLineReached || gm.EndScene->IsActive()) && !ended) ended = game.Now();
    };
    Playtest::Autoplay(game, 150);

    EXPECT_TRUE(gm.LevelCompleteUI->IsActive() || gm.pathFollower->Next->IsActive());
    EXPECT_GT(UIManager::Instance().RewardValue, 0);
    ASSERT_TRUE(started && ended);
    EXPECT_GE(*ended - *started, 20) << "seconds";
    EXPECT_LE(*ended - *started, 45) << "seconds";
}

INSTANTIATE_TEST_SUITE_P(, Level, testing::Range(kFirstLevel, kFirstLevel + kLevels),
                         [](const auto& info) { return std::to_string(info.param); });

/// A curved level, a straight one with gaps, and one against a bot.
class LostLevel : public Level {};

TEST_P(LostLevel, IsLostByOneWhoSeeksTheObstaclesAndThenRetried) {
    const int id = GetParam();
    auto& game = Play(id - kFirstLevel);
    Playtest::StartRace(game);
    Playtest::SteerRace(game, Playtest::RaceAim::Crash);
    ASSERT_TRUE(GM::Instance().EndGame) << "the racer reached the finish line";
    game.Until("LevelEndUi", 1);

    const Ref<GM> lost = GM::Instance();
    game.Click("retryButton");
    WatchAdvert();
    game.Until([&] { return !lost; }, 3, "the level again");
    Playtest::Autoplay(game, 150);
    EXPECT_EQ(GM::Instance().currentLvlPrefab->name, std::to_string(id));
    EXPECT_TRUE(GM::Instance().LevelCompleteUI->IsActive());
}

INSTANTIATE_TEST_SUITE_P(, LostLevel, testing::Values(104, 105, 118),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
