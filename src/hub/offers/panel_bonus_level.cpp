/*
 * Asks whether to play a bonus level and passes the answer to the callback given to Init. Both
 * buttons end in NoThanksCallBack, which reports _success and destroys the panel.
 */
#include "hub/offers/panel_bonus_level.h"

#include "hub/reward/pulse.h"
#include "hub/reward/rewarded_advert.h"

namespace Jandor::BonusLevel {

void PanelBonusLevel::Bind(Binder& settings) {
    settings.Link("btnWatchAdPlay", btnWatchAdPlay);
    settings.Link("btnNoThanks", btnNoThanks);
}

void PanelBonusLevel::OnFirstFrame() {
    btnNoThanks->onClick.Subscribe(this, &PanelBonusLevel::NoThanksCallBack);
    btnWatchAdPlay->onClick.Subscribe(this, &PanelBonusLevel::WatchAdCallBack);
    Pulse(btnWatchAdPlay->Self(), 0.9f, 0.7f);
}

void PanelBonusLevel::WatchAdCallBack() {
    ShowRewardedOutsideEditor(Guard(this, &PanelBonusLevel::AdViewCompleteCallBack), "BonusLevel");
}

void PanelBonusLevel::AdViewCompleteCallBack(bool success) {
    _success = success;
    if (success) NoThanksCallBack();
}

void PanelBonusLevel::NoThanksCallBack() {
    // The callback is emptied before it runs, so a second click cannot answer twice. Without a
    // callback, the panel just closes.
    if (const auto answer = std::exchange(IsBonusLevel, {})) answer(_success);
    Self().Destroy();
}

}  // namespace Jandor::BonusLevel
