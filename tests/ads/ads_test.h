#pragma once

#include "ads/ad_viewer.h"
#include "ads/mobile_ads_manager.h"
#include "support/services/report_server.h"
#include "support/services/services_test.h"

class AdsTest : public ServicesTest {
protected:
    /// A callback that notes its answer as "who:1" or "who:0".
    Vorlan::AdCallback Note(const std::string& who) {
        return [this, who](bool result) { answers.push_back(who + (result ? ":1" : ":0")); };
    }

    void AskRewarded(const std::string& placement) {
        Vorlan::AdViewer::Instance().ShowVideoAdOrCrossPromo(Note(placement), placement);
    }
    void AskInterstitial(const std::string& placement) {
        Vorlan::MobileAdsManager::Instance().ShowInterstitial(Note(placement), placement);
    }

    /// Closes the advert on screen after so many seconds, and lets the next one load.
    static void Watch(float seconds) {
        Run(seconds);
        Click("adClose");
        Run(0.3f);
    }

    std::vector<std::string> answers;
};
