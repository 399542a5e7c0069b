#pragma once

#include "ads/cross_promo/promo_view.h"

namespace Vorlan {

/// The kind of advert that can be closed, and then answers its caller.
inline constexpr const char* kRewardedAdType = "rewarded";

/// Our own advert across the whole screen. Its close button comes when the countdown has run out.
class AdView : public PromoView {
public:
    void SetIcon(const std::string& name) const;
    void SetComponentsON(const std::string& type, int clipLength, const std::string& gameBundleId);
    void SetComponentsOFF();
    void TryCloseAd();
    /// A shorter countdown that nothing uses.
    Routine StartNonRewardedTimeCount();

    void Bind(Binder& settings) override;
    void OnCreate() override;

private:
    Routine StartRewardedTimeCount();
    void SetPartsShown(bool shown) const;

    Ref<Object> info;
    Ref<Image> iconImage;
    Ref<Button> closeButton;
    Ref<Object> statusPanel;
    Ref<Object> timeIndicator;
    Ref<Text> timerText;
    int lifeTime = 0;  ///< Seconds left.
    std::string adType;
    std::string bundleId;  ///< Of the game on show.
};

}  // namespace Vorlan
