/*
 * Runs the loading scene against simulated services and checks the order in which they start, when
 * loading ends and what a return to the scene repeats. The fixture puts its own function in place
 * of the loader's choice of the next scene, counting the hand-offs and loading scene 1, the hub.
 * The tests vary whether analytics is available and whether the remote fetch succeeds, then read
 * the outcome from the clock, the label, the preferences and the service log.
 */
#include "frame/startup/game_loader.h"

#include "frame/tag_manager.h"
#include "support/services/services_test.h"

namespace {

using namespace testing;
using Vorlan::GameLoader;

class StartUpScene : public ServicesTest {
protected:
    StartUpScene() {
        // The hook is static and captures the fixture, so it may only be called while the test
        // lives.
        GameLoader::chooseScene = [this] {
            ++handOffs;
            Scenes::Load(1);
        };
    }

    static std::string Label() { return FindObject("loadingText")->Require<Text>().GetText(); }

    int handOffs = 0;
};

TEST_F(StartUpScene, StartsTheServicesInOrderAndHandsOffSoonAfterTheFetch) {
    // Both services are off by default, so they appear in the expected order only because the
    // fetched values switch them on.
    settings.remote = {{"EnableAppsFlyer", "1"}, {"EnableAppmetrica", "1"}};
    StartUp();
    EXPECT_LT(Time::Now(), 1.2);
    EXPECT_EQ(handOffs, 1);
    // A first launch draws the player's domain from 1 to 4 and stores it.
    EXPECT_THAT(Preferences::GetInt("DomainId"), AllOf(Ge(1), Le(4)));

    const std::vector<std::string> order = {"vibration.initialize",     "adverts.initialize",
                                            "appEvents.initialize",     "analyticsSetup.checkDependencies",
                                            "analytics.app_open",       "analytics.retentionDay00",
                                            "remoteConfig.setDefaults", "remoteConfig.fetch",
                                            "remoteConfig.activate",    "notifications.registerChannel",
                                            "tenjin.connect",           "appsFlyer.start",
                                            "appMetrica.activate"};
    std::vector<std::string> seen;
    for (const ServiceCall& call : ServiceLog::Calls()) {
        // Calls outside the list are skipped, so others may come in between. A listed call that is
        // made twice is kept twice and fails the comparison.
        if (const auto name = call.service + "." + call.name; std::ranges::count(order, name) > 0) seen.push_back(name);
    }
    EXPECT_EQ(seen, order);
}

TEST_F(StartUpScene, WithoutTheServiceTheBarCreepsOnAndLoadingEndsAtThreeSeconds) {
    settings.analyticsAvailable = false;
    // This value can't arrive without the service, so the modifier below has to stay at its
    // default of 5.
    settings.remote["BonusLevelModifier"] = "9";
    Preferences::SetInt("DomainId", 17);
    Scenes::Load(0);
    Frames(1);
    // The waits add up to 0.4, 0.8, 1.3, 1.9, 2.8 and 3.1 seconds. The bar creeps on by tens until
    // the limit of three seconds takes it from 50% straight to 100%, while the dots run from none
    // to three and start over.
    const std::pair<float, const char*> steps[] = {{0.4f, "Loading 10%"},   {0.4f, "Loading. 20%"},
                                                   {0.5f, "Loading.. 30%"}, {0.6f, "Loading... 40%"},
                                                   {0.9f, "Loading 50%"},   {0.3f, "Loading. 100%"}};
    for (const auto& [seconds, label] : steps) {
        Run(seconds);
        EXPECT_EQ(Label(), label);
    }
    // The full bar is shown for a moment before the scene changes.
    EXPECT_EQ(handOffs, 0);
    Run(0.3f);
    EXPECT_EQ(Scenes::ActiveName(), "JandorScene");

    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Could not resolve all Firebase dependencies")));
    EXPECT_EQ(TagManager::GetBonusLevelModifier(), 5);
    EXPECT_EQ(Preferences::GetInt("gameOpenCounter"), 1);
    // A stored domain is kept even when it lies outside the range a first launch draws from.
    EXPECT_EQ(Preferences::GetInt("DomainId"), 17);
    EXPECT_THAT(ServiceLog::Events(), IsEmpty());
    EXPECT_THAT(ServiceLog::Names("tenjin"), IsEmpty());
}

TEST_F(StartUpScene, AFailedFetchStillEndsLoadingAndStartsWhatIsOnByDefault) {
    settings.failing = {"remoteConfig.fetch"};
    // Neither value may count, since the fetch that would bring them fails: Tenjin still starts
    // and AppsFlyer does not.
    settings.remote = {{"EnableTenjin", "0"}, {"EnableAppsFlyer", "1"}};
    StartUp();
    EXPECT_LT(Time::Now(), 1.2);
    EXPECT_THAT(ServiceLog::Names("tenjin"), ElementsAre("connect"));
    EXPECT_THAT(ServiceLog::Names("appsFlyer"), IsEmpty());
    EXPECT_THAT(ServiceLog::Names("appMetrica"), IsEmpty());
}

/// Launches, then comes back to the loading scene in the same process: a launch is counted, checked and announced
/// once, with the analytics service and without it.
class ComingBack : public StartUpScene, public WithParamInterface<bool> {};

TEST_P(ComingBack, GoesStraightToTheHubInTheSameLaunch) {
    settings.analyticsAvailable = GetParam();
    StartUp();
    EXPECT_THAT(ServiceLog::Names("analyticsSetup"), Contains("checkDependencies").Times(1));
    EXPECT_THAT(ServiceLog::Names("appEvents"), Contains("activateApp"));
    // Empties the log, so the checks below see only what the return itself calls.
    ServiceLog::Forget();
    Scenes::Load(0);
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "JandorScene");
    // Longer than the three-second limit, so a timer left running would show as a second hand-off.
    // The count stays at 1 because the return reaches the hub without asking the hook.
    Run(4);
    EXPECT_EQ(handOffs, 1);
    EXPECT_EQ(Preferences::GetInt("userstats_session_id"), 1);
    EXPECT_EQ(Preferences::GetInt("gameOpenCounter"), 1);
    EXPECT_THAT(ServiceLog::Names("adverts"), IsEmpty());
    EXPECT_THAT(ServiceLog::Names("appEvents"), IsEmpty());
    EXPECT_THAT(ServiceLog::Names("analyticsSetup"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(StartUpScene, ComingBack, Bool(), [](const TestParamInfo<bool>& info) {
    return info.param ? "WithAnalytics" : "WithoutAnalytics";
});

}  // namespace
