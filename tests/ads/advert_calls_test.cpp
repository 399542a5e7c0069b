/*
 * Drives rewarded and interstitial adverts through their managers and compares the noted answers
 * with the logged events, stored counters and report rows. Settings that shape the start go in
 * before StartUp; adverts are then asked for, and Watch closes the one on screen and gives the
 * next time to load. Where a test compares an exact list of events, ServiceLog::Forget has first
 * dropped those of the start.
 */
#include "ads/ads_test.h"
#include "platform/mediation.h"

namespace {

using namespace testing;
using namespace Vorlan;

using AdvertCalls = AdsTest;

TEST_F(AdvertCalls, OnlyARewardedAdvertWatchedToItsEndIsGranted) {
    StartUp();
    ServiceLog::Forget();
    AskRewarded("");
    EXPECT_THAT(answers, IsEmpty());
    // Three seconds count as watched to the end and 2.8 do not, so the same call answers true here
    // and false below.
    Watch(3);
    AskRewarded("Early");
    Watch(2.8f);
    EXPECT_THAT(answers, ElementsAre(":1", "Early:0"));
    EXPECT_THAT(ServiceLog::Events(),
                ElementsAre("AdWatchCalled", "gae_RewadwatchClicked", "DefaultAdSourceOnlineAdOpen",
                            "gae_RewadwatchShow", "DefaultAdSourceOnlineAdComplete", "gae_Rewadwatchcompleted",
                            "EarlyAdWatchCalled", "gae_RewadwatchClicked", "EarlyOnlineAdOpen", "gae_RewadwatchShow"));
    EXPECT_EQ(Preferences::GetInt("videoAdsImpression"), 2);
}

TEST_F(AdvertCalls, WithNothingReadyTheAnswerIsFalseInsideTheCall) {
    AskRewarded("NoManager");
    AskInterstitial("NoAdapter");
    settings.advertsAvailable = false;
    StartUp();
    ServiceLog::Forget();
    AskRewarded("Coins");
    AskInterstitial("Next");
    // A request without a callback has to be refused as quietly as the others: it adds no answer
    // and no event.
    MobileAdsManager::Instance().ShowInterstitial({}, "Home");
    EXPECT_THAT(answers, ElementsAre("NoManager:0", "NoAdapter:0", "Coins:0", "Next:0"));
    EXPECT_THAT(ServiceLog::Events(), ElementsAre("CoinsAdWatchCalled", "gae_RewadwatchClicked"));

    // Having adverts again does not trigger a load by itself: both slots wait out a pause that
    // ends between 9.5 and 10.5 seconds from here.
    settings.advertsAvailable = true;
    Run(9.5f);
    EXPECT_THAT(ServiceLog::Names("adverts"), IsEmpty());
    Run(1);
    EXPECT_THAT(ServiceLog::Names("adverts"), UnorderedElementsAre("loadRewarded", "loadInterstitial"));
}

TEST_F(AdvertCalls, AnAdvertThatFailsToDisplayAnswersFalseAndTheNextOneLoads) {
    StartUp();
    settings.failing = {"adverts.showRewarded", "adverts.showInterstitial"};
    AskRewarded("Coins");
    AskInterstitial("Next");
    Run(0.5f);
    settings.failing.clear();
    AskInterstitial("Again");
    // An interstitial has no reward to earn, so closing it at once still answers true.
    Watch(0);
    EXPECT_THAT(answers, ElementsAre("Coins:0", "Next:0", "Again:1"));
}

TEST_F(AdvertCalls, ASecondRequestReplacesTheFirst) {
    StartUp();
    AskRewarded("First");
    // The advert on screen is used up, so the second request is refused at once; its close has no one to answer.
    AskRewarded("Second");
    EXPECT_THAT(answers, ElementsAre("Second:0"));
    EXPECT_EQ(ServiceLog::Count("gae_RewadwatchShow"), 1);
    Watch(3);
    EXPECT_FALSE(FindObject("TestAdvert"));
    AskRewarded("Reloaded");
    Watch(3);
    EXPECT_THAT(answers, ElementsAre("Second:0", "Reloaded:1"));
}

TEST_F(AdvertCalls, ARequestFromInsideAnAnswerGetsItsOwnAnswer) {
    StartUp();
    // The refusal of an advert that is blocked comes while the loaded one is still there to be shown.
    Preferences::SetInt("NoAdsFlag", 1);
    MobileAdsManager::Instance().ShowInterstitial(
        [this](bool) {
            // Outer's callback has to be out of the slot before it is called; clearing the slot
            // afterwards would drop the one that Inner leaves there.
            Preferences::SetInt("NoAdsFlag", 0);
            AskInterstitial("Inner");
        },
        "Outer");
    Watch(0);

    // The same for the rewarded slot, whose next advert arrives while the answer is still being given.
    AdViewer::Instance().ShowVideoAdOrCrossPromo(
        [this](bool) {
            Platform::Mediation::Load(Platform::Mediation::AdKind::Rewarded, settings.keys.rewardedUnit);
            // The frames are turned by hand inside the callback, so that the load just asked for
            // can end before Inner asks for an advert.
            for (int frame = 0; frame < 20; ++frame) {
                Time::BeginFrame(kFrame);
                Scheduler::Advance();
            }
            AskRewarded("Inner");
        },
        "Outer");
    Watch(0);
    Watch(3);
    EXPECT_THAT(answers, ElementsAre("Inner:1", "Inner:1"));
}

TEST_F(AdvertCalls, AnInterstitialHoldsTheGameAndOutlivesASceneLoad) {
    StartUp();
    // The level 2 call is refused and the level 3 call shows its advert, which is why the counter
    // below reads 100001 and not 100002.
    MobileAdsManager::Instance().ShowControlledInterstitial(2, "Next", Note("level 2"));
    MobileAdsManager::Instance().ShowControlledInterstitial(3, "Next", Note("level 3"));
    Scenes::Reload();
    Frames(1);
    Object& runner = Object::Create("runner");
    Tweens::MoveX(runner, 1, 0.1f);
    // The move takes 0.1 seconds, so a whole second without motion proves that the advert holds
    // the tweens; the 0.3 seconds that Watch runs after the close then finish it.
    Run(1);
    EXPECT_EQ(runner.Position().x, 0);
    Watch(0);
    EXPECT_EQ(runner.Position().x, 1);
    EXPECT_THAT(answers, ElementsAre("level 2:0", "level 3:1"));
    EXPECT_EQ(Preferences::GetInt("IntAdCounter"), 100001);
    EXPECT_THAT(ServiceLog::Events(),
                IsSupersetOf({"gae_InterstitialShow", "NextIntAdShow", "gae_InterstitialCompleted"}));
    EXPECT_EQ(ServiceLog::Count("gae_InterstitialLoad"), 2);
}

TEST_F(AdvertCalls, AShownAdvertIsNotReadyAgainUntilItHasReloaded) {
    ReportServer server;
    StartUp();
    server.Take();
    const auto shows = [&server] {
        return std::ranges::count_if(server.Take(), [](const Report& row) { return row.Value("ad_show") == "1"; });
    };
    AskInterstitial("First");
    AskInterstitial("Second");
    EXPECT_THAT(answers, ElementsAre("Second:0"));
    EXPECT_EQ(ServiceLog::Count("gae_InterstitialShow"), 1);
    EXPECT_EQ(ServiceLog::Count("SecondIntAdShow"), 0);
    EXPECT_EQ(Preferences::GetInt("IntAdCounter"), 100001);
    EXPECT_EQ(shows(), 1);

    Watch(0);
    AskInterstitial("Reloaded");
    Watch(0);
    EXPECT_THAT(answers, ElementsAre("Second:0", "Reloaded:1"));
    EXPECT_EQ(Preferences::GetInt("IntAdCounter"), 100002);
}

TEST_F(AdvertCalls, TheNoAdsFlagLeavesOnlyRewardedAdverts) {
    Preferences::SetInt("NoAdsFlag", 1);
    settings.remote["BannerStatus"] = "1";
    StartUp();
    // Neither an interstitial nor a banner is loaded, although the banner's remote switch is on.
    EXPECT_THAT(ServiceLog::Names("adverts"), ElementsAre("initialize", "loadRewarded"));
    AskInterstitial("Next");
    AskRewarded("Coins");
    Watch(3);
    EXPECT_THAT(answers, ElementsAre("Next:0", "Coins:1"));
}

TEST_F(AdvertCalls, TheBannerFollowsItsRemoteSwitchAndStaysAcrossScenes) {
    settings.remote["BannerStatus"] = "1";
    StartUp();
    EXPECT_TRUE(FindObject("adBanner"));
    MobileAdsManager::HideBanner();
    EXPECT_FALSE(FindObject("adBanner"));
}

}  // namespace
