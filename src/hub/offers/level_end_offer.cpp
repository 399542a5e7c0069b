/*
 * Offers one random skin at the end of a level and moves on to the race scene whichever way the
 * player answers. OnCreate picks the skin and puts it on the model, and the same id is saved if
 * the advert succeeds. Declining loads the scene at once, while a saved unlock first shows the
 * celebration for three seconds.
 */
#include "hub/offers/level_end_offer.h"

#include "engine/audio/audio.h"
#include "hub/market/market_data_manager.h"
#include "hub/market/save_failed_notice.h"
#include "hub/reward/pulse.h"
#include "hub/reward/rewarded_advert.h"
#include "race/gm.h"

namespace Jandor::LevelEndOffer {

void LevelEndOffer::Bind(Binder& settings) {
    settings.Link("btnWatchAd", btnWatchAd);
    settings.Link("btnLoseIt", btnLoseIt);
    settings.Link("afterWatchAd", afterWatchAd);
    settings.Link("beforeWatchAd", beforeWatchAd);
    settings.Link("confettiEffect", confettiEffect);
    settings.Link("skinnedMeshRenderer", skinnedMeshRenderer);
}

void LevelEndOffer::OnCreate() {
    afterWatchAd->Hide();
    btnWatchAd->onClick.Subscribe(this, &LevelEndOffer::WatchAdCallBack);
    btnLoseIt->onClick.Subscribe(this, &LevelEndOffer::LoseItCallBack);
    Pulse(btnWatchAd->Self(), 0.85f, 0.7f);
    _skinId = MarketDataManager::Instance().GetRandomSkinItemToUnlock();
    skinnedMeshRenderer->Wear(_skinId);
}

void LevelEndOffer::WatchAdCallBack() {
    ShowRewardedOutsideEditor(Guard(this, &LevelEndOffer::AdViewCompleteCallback), "FreeSkin");
}

void LevelEndOffer::AdViewCompleteCallback(bool success) {
    if (!success) return;
    // The celebration waits for the save to succeed. After a failed advert or save the offer stays
    // open, so either button can be used again.
    if (!SaveFailedNotice::Told(MarketDataManager::Instance().SaveSelectedId(_skinId, MarketItemType::Skin))) return;
    afterWatchAd->Show();
    beforeWatchAd->Hide();
    confettiEffect->Play();
    PlaySound("sounds/ui/unlock");
    Start(WaitAndClose());
}

Routine LevelEndOffer::WaitAndClose() {
    co_await Seconds(3);
    LoseItCallBack();
}

void LevelEndOffer::LoseItCallBack() {
    Scenes::Load(GM::kSceneName);
}

}  // namespace Jandor::LevelEndOffer
