#include "minigames/restoration/ui_manager_diy.h"

#include "ads/mobile_ads_manager.h"
#include "engine/core/application.h"
#include "engine/ui/button.h"
#include "minigames/restoration/game_manager_diy.h"

namespace DIYCar {

void UiManagerDIY::Bind(Binder& settings) {
    settings.Link("winPanel", winPanel);
    settings.Link("homeButton", homeButton);
    settings.Link("DoneButton", DoneButton);
    settings.Link("GMDIY", GMDIY);
}

void UiManagerDIY::OnFirstFrame() {
    homeButton->onClick.Subscribe(this, [] { HomeCallBack(); });
    DoneButton->onClick.Subscribe(this, &UiManagerDIY::DoneCallBack);
}

void UiManagerDIY::HomeCallBack() {
    if (!Application().isEditor) Vorlan::MobileAdsManager::Instance().ShowInterstitial({}, "RestorationHomeBtn");
    Scenes::Load("JandorScene");
}

void UiManagerDIY::DoneCallBack() {
    // Each phase end refuses to run twice, so a Done left over from a phase that has ended does nothing.
    GMDIY->EndPhase(Type);
    DoneButton->Self().Hide();
}

}  // namespace DIYCar
