/*
 * Covers the review request and the consent panel, by calling their entry points and tapping the
 * dialogs. What has been asked is kept in the preferences, so the tests set values there
 * beforehand and check them afterwards.
 */
#include "support/services/services_test.h"
#include "telemetry/consent/idfa_access_controller.h"
#include "telemetry/consent/panel_idfa_prompt.h"
#include "telemetry/rate_game.h"

namespace {

using namespace testing;
using namespace Vorlan;
using Prompts = ServicesTest;

TEST_F(Prompts, AReviewThatWasShownIsNeverAskedForAgain) {
    RateGame& rating = RateGame::Instance();
    EXPECT_FALSE(rating.RateGameAtLevel(3));
    EXPECT_TRUE(rating.RateGameAtLevel(2));
    Run(1);
    // An open dialog does not count as rated yet; the flag follows once a star has been tapped.
    EXPECT_EQ(Preferences::GetInt("isAppRated"), 0);
    Click("reviewStar4");
    Run(1);
    EXPECT_FALSE(FindObject("ReviewDialog"));
    EXPECT_EQ(Preferences::GetInt("isAppRated"), 1);
    // Refused because of the rating, not the level, and level 4 is not added to the asked ones
    // either.
    EXPECT_FALSE(rating.RateGameAtLevel(4));
    EXPECT_EQ(Preferences::GetString("RateAskedLevels"), "0,2");
}

TEST_F(Prompts, AReviewThatFailsUsesUpOnlyItsLevel) {
    Preferences::SetString("RateAskedLevels", "0,x");
    // Lets the review fail at its request for level 2 and at its launch for level 4. Both times
    // the first call is accepted and the repeated one refused, while the app stays unrated, so the
    // next level can still ask. The unreadable "x" is gone from the list in the end.
    for (const auto& [level, failure] : {std::pair{2, "review.request"}, {4, "review.launch"}}) {
        settings.failing = {failure};
        EXPECT_TRUE(RateGame::Instance().RateGameAtLevel(level));
        Run(10);
        EXPECT_FALSE(RateGame::Instance().RateGameAtLevel(level));
    }
    EXPECT_EQ(Preferences::GetInt("isAppRated"), 0);
    EXPECT_EQ(Preferences::GetString("RateAskedLevels"), "0,2,4");
}

TEST_F(Prompts, ByLaunchesAnOldSystemCountsAsRatedWithoutADialog) {
    settings.apiLevel = 20;
    Preferences::SetInt("gameOpenCounter", 3);
    EXPECT_FALSE(RateGame::Instance().RateGameIfEligible());
    // Forcing succeeds where the check by launches has just refused, but on this API level it sets
    // the rated flag without calling the review service.
    EXPECT_TRUE(RateGame::Instance().ForceRate());
    EXPECT_EQ(Preferences::GetInt("remindRating"), 3);
    EXPECT_EQ(Preferences::GetInt("isAppRated"), 1);
    EXPECT_THAT(ServiceLog::Names("review"), IsEmpty());
}

TEST_F(Prompts, TheConsentPanelNeverOpensByItselfAndThereIsOnlyEverOne) {
    settings.remote = {{"IDFAPopupType", "2"}, {"IDFAMsg", "May we?"}};
    StartUp();
    EXPECT_FALSE(FindComponent<PanelIDFAPrompt>());
    ServiceLog::Forget();

    for (const char* button : {"btnAllow", "btnNotNow"}) {
        IDFAAccessController::ShowPrompt();
        // The second call must not open another panel on top of the first.
        IDFAAccessController::ShowPrompt();
        Run(0.5f);
        EXPECT_THAT(FindComponents<PanelIDFAPrompt>(), SizeIs(1));
        EXPECT_EQ(Ui::TextOf(*FindObject("txtMsg")), "May we?");
        Click(button);
        // The pointer has to be cleared with the panel, or the next round could not open a new
        // one.
        EXPECT_FALSE(PanelIDFAPrompt::promptObject);
    }
    EXPECT_THAT(ServiceLog::Events(), ElementsAre("IDFA_BtnAllowPressed", "IDFA_BtnNotNowPressed"));
}

}  // namespace
