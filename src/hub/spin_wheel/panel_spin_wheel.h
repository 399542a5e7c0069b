#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "hub/spin_wheel/picker_wheel.h"

class PanelClaimProduct;
class RenderTextureContainer;

/// The hub's wheel of fortune: a free spin every hour, or one at once for an advert. A piece pays coins, or a market
/// item when its label is "Car".
class PanelSpinWheel : public Component {
public:
    static constexpr const char* previousTime = "PreviousTime";
    static constexpr int kWait = 3600;  ///< Seconds from one free spin to the next.

    static bool IsSpinAvailable();
    /// Makes the next spin free, whatever the clock says.
    static void UnlockFreeSpin();
    /// Seconds since the last spin; 0 when there was none.
    static int GetSpendTime();

    void Bind(Binder& settings) override;
    void OnEnable() override;
    void OnFirstFrame() override;
    /// The hub's balance catches up with what the panel paid.
    void OnDestroy() override;

private:
    void CheckTimer();
    Routine Countdown(int seconds);
    void Spin();
    void SpinEnd(const WheelPiece& piece);
    void PlayExplosion();
    void WatchAd();
    void Close();
    /// Shows a won item on the player's own rider.
    void ShowPrize(int productId);

    Ref<PickerWheel> pickerWheel;
    Ref<Button> uiSpinButton, uiWatchAdButton, uiCrossButton;
    Ref<Text> uiSpinButtonText, timeCounterTxt, resValueText, freeSpinTxt, spinText, byWatchingAdText, freeText;
    Ref<Object> coinFlyStartTr, coinFlyEndTr, timer;
    Ref<PanelClaimProduct> panelClaim;
    Ref<Image> imgExplosion, claimProductImage;
    std::string rewardPreview;
    Ref<RenderTextureContainer> renderTextureContainer;
    AudioClipPtr coinFlySFX, spinButtonSFX;
    Ref<AudioSource> audio;
};
