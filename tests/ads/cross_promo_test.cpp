/*
 * Tests the adverts for other games, from reading a catalogue and picking an entry to playing the
 * clip, opening the store link and logging the events. The fixture starts the game in its
 * constructor; Host then spawns the loader, swaps in a test catalogue if one is given, waits for
 * the pick and clears the log. From there a test shows an advert, runs time, clicks by object name
 * and compares pixels, answers, events or reports. The mini panel is spawned on its own, without
 * Host.
 */
#include "ads/ads_test.h"
#include "ads/cross_promo/ad_loader.h"
#include "ads/cross_promo/ads_loader_mini.h"
#include "engine/core/application.h"

namespace {

using namespace testing;
using namespace Vorlan;

// The encoded %3D and %26 stand for = and &, so the store receives utm_source and utm_medium
// inside the one referrer parameter.
constexpr std::string_view kReferrer = "&referrer=utm_source%3Dcom.example.racer%26utm_medium%3D_Vorlan_AD";

class CrossPromo : public AdsTest {
protected:
    CrossPromo() { StartUp(); }

    /// Makes the loader, and lets it pick from this catalogue, or else from the real one.
    AdLoader& Host(std::string_view catalogue = "") {
        library = Spawn("Ads/cross_promo").Require<AdsLibrary>();
        Frames(1);
        // The test catalogue has to go in after the library's first frame and before the pick,
        // which falls in the 0.6 seconds that follow.
        if (!catalogue.empty()) library->Read(catalogue);
        Run(0.6f);
        ServiceLog::Forget();
        return *AdLoader::Instance();
    }

    static Picture Shown(std::string_view image) { return FindObject(image)->Require<Image>().sprite->Pixels(); }
    static bool Same(const Picture& a, const Picture& b) {
        return std::ranges::equal(a.pixels, b.pixels,
                                  [](Color32 p, Color32 q) { return p.r == q.r && p.g == q.g && p.b == q.b; });
    }
    static std::string OpenedLink() { return ServiceLog::Calls("links").at(0).parameters.at("url"); }

    Engine::Ref<AdsLibrary> library;
};

TEST_F(CrossPromo, EveryGameOfBothCataloguesHasAnIconAndTwoClipsThatMove) {
    for (const char* file : {"Ads/AdsGP.json", "Ads/AdsGP_CN.json"}) {
        const auto entries = ParseCatalogue(ReadAsset(file));
        EXPECT_THAT(entries, SizeIs(3));
        for (const AdEntry& entry : entries) {
            EXPECT_TRUE(TextureExists(entry.Resource(entry.icon_name))) << entry.name;
            for (const std::string& clip : {entry.videoname, entry.endcardname}) {
                const auto video = VideoDecoder::Open(ReadAsset(entry.Resource(clip) + ".ogv"));
                // A clip that stands still would have the same colours on its first frame and a
                // third of the way in.
                EXPECT_FALSE(Same(video->Frame(0), video->Frame(video->FrameCount() / 3))) << entry.name << " " << clip;
            }
        }
    }
}

TEST_F(CrossPromo, PicksOtherGamesByWeight) {
    Host(
        R"({"ads": [{"name": "none", "bundleId": "n", "clipWeight": -4}, {"name": "a", "bundleId": "a", "clipWeight": 3},
                     {"bundleId": "com.example.racer", "clipWeight": 9}, {"bundleId": " ", "clipWeight": 9}, 7,
                     {"name": "b", "bundleId": "b", "clipWeight": 1}]})");
    using Interval = AdsLibrary::Interval;
    // Each interval covers as many numbers as the entry weighs: -4 gives the empty 0 to -1, 3
    // gives 0 to 2, and 1 gives 3 to 3. The game's own bundleId, the blank one and the bare 7 get
    // no interval.
    EXPECT_THAT(library->adsWeight, ElementsAre(Interval{0, -1}, Interval{0, 2}, Interval{3, 3}));
    std::map<std::string, int> picks;
    for (int i = 0; i < 4000; ++i) {
        library->SelectByWeight();
        ++picks[library->selectedAd->name];
    }
    // Three parts in four of the weight are a's, so about 3000 of 4000 picks; the margin of 150 is
    // over five standard deviations of about 27.
    EXPECT_THAT(picks, ElementsAre(Pair("a", AllOf(Gt(2850), Lt(3150))), Key("b")));

    library->Read(R"({"ads": [{"name": "first", "bundleId": "a"}, {"name": "second", "bundleId": "b"}]})");
    library->SelectByWeight();
    EXPECT_EQ(library->selectedAd->name, "first");
}

TEST_F(CrossPromo, AMalformedCatalogueWarnsOnceAndShowsNothing) {
    AdLoader& loader = Host(R"({"ads": [{"name")");
    loader.ShowAd(Note("ad"));
    loader.ShowCrossPromoMiniAd();
    Run(1);
    EXPECT_THAT(warnings, SizeIs(1));
    EXPECT_THAT(answers, ElementsAre("ad:0"));
    EXPECT_THAT(infos, Contains("CPMINI_VIDEO AD NOT READY.."));
    EXPECT_FALSE(FindObject("onClickAdButton"));
}

TEST_F(CrossPromo, FilesOutsideTheAssetsAreNotLoadedAndAMissingVideoLeadsToTheEndCard) {
    // The icon and video paths climb out of the asset folder and lead back down into it, so a
    // plain file lookup could still reach them.
    Host(R"({"ads": [{"bundleId": "a", "folder_name": "cake_tower", "icon_name": "../../../assets/Ads/cake_tower/icon",
                      "videoname": "../../../assets/Ads/cake_tower/video", "endcardname": "end_card"}]})")
        .ShowAd({});
    Frames(1);
    EXPECT_FALSE(FindObject("iconImage")->Require<Image>().sprite);
    EXPECT_TRUE(Same(Shown("videoRawImage"), VideoDecoder::Open(ReadAsset("Ads/cake_tower/end_card.ogv"))->Frame(0)));
}

TEST_F(CrossPromo, TheFullScreenAdvertPlaysCountsDownAndOnlyThenCloses) {
    AdLoader& loader = Host();
    const AdEntry entry = library->selectedAd.value();
    ReportServer server;
    settings.failing = {"device.network"};  // Too late to change this advert's events.
    loader.ShowAd(Note("ad"));
    Run(1.04f);
    EXPECT_TRUE(Same(Shown("videoRawImage"), VideoDecoder::Open(ReadAsset(entry.Resource("video.ogv")))->Frame(20)));
    EXPECT_EQ(Ui::TextOf(*FindObject("timerText")), "9 s Remaining");
    Click("onClickAdButton");
    // By the end of this run 1.04 + 8.7 = 9.74 seconds have passed: the end card is on screen, but
    // the ten-second wait is not over. Another 0.6 makes 10.34, and the close button is there.
    Run(8.7f);
    EXPECT_EQ(FindObject("videoRawImage")->Require<Image>().sprite,
              FindObject("videoPlayerEndCard")->Require<VideoPlayer>().GetTexture());
    EXPECT_FALSE(FindObject("closeButton"));
    Run(0.6f);
    Click("closeButton");

    EXPECT_THAT(answers, ElementsAre("ad:1"));
    EXPECT_FALSE(FindObject("videoRawImage"));
    EXPECT_EQ(OpenedLink(), entry.storelink + std::string(kReferrer));
    // Takes what follows the last dot; without a dot rfind gives npos, and adding 1 wraps to 0,
    // which keeps the whole bundleId.
    const std::string id = "OwnAdON_DVD_example" + entry.bundleId.substr(entry.bundleId.rfind('.') + 1);
    EXPECT_THAT(ServiceLog::Events(), ElementsAre("gView_" + id, "gaeCrossPromoClickedOnline", "gURL_" + id,
                                                  "gaeCrossPromoStoreOpenOnline", "gaeCrossPromoShowCompletedOnline"));
    const auto row = [&](const char* flag) {
        return Field(&Report::query, AllOf(HasSubstr(flag), HasSubstr(entry.bundleId + "&c2=CrossPromo&c3=3")));
    };
    EXPECT_THAT(server.Take(), ElementsAre(row("&ad_start=1"), row("&install_clicked=1"), row("&adshow_complete=1")));
}

TEST_F(CrossPromo, AnAdvertShownWithNoOneToAnswerLogsNoCompletion) {
    Host().ShowAd({});
    Run(10.4f);
    Click("closeButton");
    EXPECT_FALSE(FindObject("videoRawImage"));
    EXPECT_THAT(ServiceLog::Events(), Contains(HasSubstr("gView_")));
    EXPECT_THAT(ServiceLog::Events(), Not(Contains(HasSubstr("ShowCompleted"))));
}

TEST_F(CrossPromo, TheRectangleIgnoresWeightsStartsOnceAndLogsTheGameThatWasTapped) {
    AdLoader& loader = Host(
        R"({"ads": [{"name": "Big", "bundleId": "a", "storelink": "https://s.example/?id=com.big", "clipWeight": 9},
        {"name": "Small", "bundleId": "b", "storelink": "https://s.example/?id=com.small", "folder_name": "comet_hop", "videoname": "video"}]})");
    // Big holds all the weight, so reaching Small shows that this pick ignores weights. At even
    // odds, 50 misses in a row are practically impossible.
    for (int tries = 0; tries < 50 && library->CPMini_SelectedAd->name != "Small"; ++tries) {
        loader.Start(loader.SelectCrossPromoMiniAd(0));
        Frames(2);
    }
    loader.ShowCrossPromoMiniAd();
    Frames(1);
    const Picture first = Shown("crossPromoMiniRawImage");
    loader.ShowCrossPromoMiniAd();
    Run(0.5f);
    EXPECT_FALSE(Same(first, Shown("crossPromoMiniRawImage")));
    EXPECT_EQ(Preferences::GetInt("CrossPromoAdCounter"), 1);

    Click("onClickAdButton");
    // The event ends in small as the store link does, although this entry's bundleId is b.
    EXPECT_THAT(ServiceLog::Events(), ElementsAre("gURL_OwnAdON_DVD_small", "gaeCrossPromoStoreOpenOnline"));
    loader.StopCrossPromoMiniVideo();
    EXPECT_FALSE(FindObject("CPPanel"));
}

TEST_F(CrossPromo, TheMiniPanelShowsItselfAndClosesToItsLastFrame) {
    ServiceLog::Forget();
    Spawn("Ads/mini_panel");
    Run(0.15f);
    EXPECT_FALSE(FindObject("portraitContainer"));
    Run(0.5f);
    const Picture early = Shown("videoRawImage");
    Click("onClickAdButton");
    EXPECT_THAT(OpenedLink(), EndsWith(std::string(kReferrer)));

    AdsLoaderMini::Instance()->ShowAd(Note("mini"));
    Run(0.5f);
    Click("closeButton");
    // A second click on the closed panel must neither answer again nor set the clip going.
    Click("closeButton");
    const Picture last = Shown("videoRawImage");
    Run(0.5f);
    EXPECT_FALSE(Same(early, last));
    EXPECT_TRUE(Same(last, Shown("videoRawImage")));
    EXPECT_THAT(answers, ElementsAre("mini:1"));
    EXPECT_THAT(ServiceLog::Events(), IsEmpty());

    AdsLoaderMini::Instance()->RemoveSmallAdPanel();
    Frames(1);
    EXPECT_FALSE(AdsLoaderMini::Instance());
}

}  // namespace
