/*
 * Wires the button on its own object to an interstitial request followed by a load of the hub
 * scene. The bound category picks only the placement name; both categories lead to the same scene.
 */
#include "minigames/common/cross_btn.h"

#include "ads/mobile_ads_manager.h"
#include "engine/ui/ui.h"

void CrossBTN::Bind(Binder& settings) {
    settings.Choice("carCategory", carCategory,
                    {{"Evolution", CarCategory::Evolution}, {"Demotion", CarCategory::Demotion}});
}

void CrossBTN::OnCreate() {
    Self().Require<Button>().onClick.Subscribe(this, &CrossBTN::LoadMainScene);
}

void CrossBTN::LoadMainScene() {
    constexpr int kHubScene = 1;
    const char* placement = carCategory == CarCategory::Evolution ? "CarEvolutionHomeBtn" : "CarDemolitionHomeBtn";
    Vorlan::MobileAdsManager::Instance().ShowInterstitial({}, placement);
    Scenes::Load(kHubScene);
}
