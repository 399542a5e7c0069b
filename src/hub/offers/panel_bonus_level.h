#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

namespace Jandor::BonusLevel {

/// Offers a level full of coins, in place of the next one, for an advert.
class PanelBonusLevel : public Component {
public:
    /// `callback` hears whether the bonus level is to be played.
    void Init(std::function<void(bool)> callback) { IsBonusLevel = std::move(callback); }

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

private:
    void WatchAdCallBack();
    void AdViewCompleteCallBack(bool success);
    void NoThanksCallBack();

    Ref<Button> btnWatchAdPlay, btnNoThanks;
    std::function<void(bool)> IsBonusLevel;
    bool _success = false;
};

}  // namespace Jandor::BonusLevel
