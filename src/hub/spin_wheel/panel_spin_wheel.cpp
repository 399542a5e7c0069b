/*
 * Decides whether a free spin is due, plays the spin and pays what the wheel lands on. The clock
 * is one saved moment under previousTime, written once a prize is given and deleted when an advert
 * is granted. CheckTimer turns it into what the player sees: the spin button, or the advert button
 * with a running Countdown. Spin hands over to PickerWheel, whose end callback reaches SpinEnd,
 * which pays, saves the time and calls CheckTimer again.
 */
#include "hub/spin_wheel/panel_spin_wheel.h"

#include <fmt/format.h>

#include "engine/core/wall_clock.h"
#include "engine/storage/preferences.h"
#include "frame/localization.h"
#include "frame/sound_manager.h"
#include "hub/chest_board/pg_board.h"
#include "hub/market/market_icon.h"
#include "hub/market/render_texture_container.h"
#include "hub/reward/resource_claim_animation.h"
#include "hub/reward/rewarded_advert.h"
#include "hub/ui_manager.h"
#include "telemetry/firebase_manager.h"

namespace {

// Must match the label in the wheel's settings; PickerWheel tests for the same text to leave the
// number off the piece. Amount is then a market item's id, not a sum of coins.
constexpr const char* kProductLabel = "Car";
constexpr float kExplosionSeconds = 0.35f;
constexpr float kExplosionFadeSeconds = 0.2f;
constexpr float kExplosionAlpha = 0.7f;
const Vec3 kExplosionScale{3, 3, 1};

int Now() {
    return static_cast<int>(WallClock::Now());
}

}  // namespace

bool PanelSpinWheel::IsSpinAvailable() {
    // The key is tested first because GetSpendTime also answers 0 when there was no spin, which
    // would make a new player wait the full hour.
    return !Preferences::HasKey(previousTime) || GetSpendTime() >= kWait;
}

void PanelSpinWheel::UnlockFreeSpin() {
    Preferences::DeleteKey(previousTime);
}

int PanelSpinWheel::GetSpendTime() {
    if (!Preferences::HasKey(previousTime)) return 0;
    return Now() - Preferences::GetInt(previousTime, Now());
}

void PanelSpinWheel::Bind(Binder& settings) {
    settings.Link("pickerWheel", pickerWheel);
    settings.Link("uiSpinButton", uiSpinButton);
    settings.Link("uiWatchAdButton", uiWatchAdButton);
    settings.Link("uiCrossButton", uiCrossButton);
    settings.Link("uiSpinButtonText", uiSpinButtonText);
    settings.Link("timeCounterTxt", timeCounterTxt);
    settings.Link("resValueText", resValueText);
    settings.Link("freeSpinTxt", freeSpinTxt);
    settings.Link("spinText", spinText);
    settings.Link("byWatchingAdText", byWatchingAdText);
    settings.Link("freeText", freeText);
    settings.Required("rewardPreview", rewardPreview);
    settings.Link("coinFlyStartTr", coinFlyStartTr);
    settings.Link("coinFlyEndTr", coinFlyEndTr);
    settings.Link("panelClaim", panelClaim);
    settings.Link("timer", timer);
    settings.Link("imgExplosion", imgExplosion);
    settings.Link("claimProductImage", claimProductImage);
    settings.Required("coinFlySFX", coinFlySFX);
    settings.Required("spinButtonSFX", spinButtonSFX);
    audio = Self().GetOrAdd<AudioSource>();
}

void PanelSpinWheel::OnEnable() {
    Vorlan::FirebaseManager::GetInstance().LogAnalyticsEvent("SpinWheel_Open");
}

void PanelSpinWheel::OnDestroy() {
    if (renderTextureContainer) renderTextureContainer->Self().Destroy();
    if (!UIManager::IsInstanceNull()) UIManager::Instance().UpdateTotalScore();
}

void PanelSpinWheel::OnFirstFrame() {
    resValueText->SetText(UIManager::GetTotalCoin());
    uiWatchAdButton->Self().Hide();
    uiSpinButton->onClick.Subscribe(this, &PanelSpinWheel::Spin);
    uiWatchAdButton->onClick.Subscribe(this, &PanelSpinWheel::WatchAd);
    uiCrossButton->onClick.Subscribe(this, &PanelSpinWheel::Close);
    // Taking the prize closes the wheel, and its preview with it.
    panelClaim->onClaim = Guard(this, [this] { Self().Destroy(); });
    pickerWheel->OnSpinEnd([this](const WheelPiece& piece) { SpinEnd(piece); });

    // The product pieces show the real item.
    const auto& pieces = pickerWheel->Pieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // PieceIcon needs the icons that the wheel makes in its OnCreate; pieces and icons share
        // one index.
        if (pieces[i].Label == kProductLabel)
            pickerWheel->PieceIcon(static_cast<int>(i)).sprite = MarketIcon(pieces[i].Amount);
    }
    CheckTimer();

    const LocalizationManager texts = LocalizationManager::GetInstance();
    freeSpinTxt->SetText(texts.GetString("Free Spin In"));
    spinText->SetText(texts.GetString("SPIN"));
    byWatchingAdText->SetText(texts.GetString("By Watching Ad"));
    freeText->SetText(texts.GetString("FREE"));
}

void PanelSpinWheel::CheckTimer() {
    const bool ready = IsSpinAvailable();
    uiSpinButton->Self().SetActive(ready);
    uiWatchAdButton->Self().SetActive(!ready);
    timer->SetActive(!ready);
    // A spin 600 seconds ago leaves 3000, shown as 50:00. A countdown already running must be
    // stopped before this point, or two would write the same text.
    if (!ready) Start(Countdown(kWait - GetSpendTime()));
}

// Minutes are not wrapped into hours, so a full wait begins at 60:00. Zero is also shown for a
// second before the buttons change over.
Routine PanelSpinWheel::Countdown(int seconds) {
    for (int left = seconds; left >= 0; --left) {
        timeCounterTxt->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
        co_await RealSeconds(1);
    }
    uiSpinButton->Self().Show();
    uiWatchAdButton->Self().Hide();
    timer->Hide();
}

void PanelSpinWheel::Spin() {
    if (pickerWheel->IsSpinning()) return;
    audio->PlayOneShot(spinButtonSFX);
    // Both buttons stay hidden until SpinEnd calls CheckTimer. The spin is not spent yet: its time
    // is saved only once the prize is given.
    uiSpinButton->Self().Hide();
    uiWatchAdButton->Self().Hide();
    uiSpinButtonText->SetText("Spinning");
    pickerWheel->Spin();
}

void PanelSpinWheel::SpinEnd(const WheelPiece& piece) {
    if (piece.Label == kProductLabel) {
        // The prize is recorded with the spin, so that leaving before the claim loses neither. One that cannot be
        // recorded does not spend the spin.
        if (!PGBoard::GiveProduct(piece.Amount)) {
            // previousTime is untouched on this path, so CheckTimer finds the spin still available
            // and shows its button again.
            uiSpinButtonText->SetText("SPIN");
            return CheckTimer();
        }
        ShowPrize(piece.Amount);
    } else {
        PlayExplosion();
        // The balance is raised before the coins fly, so it does not depend on the animation,
        // whose callback only refreshes the total on the panel.
        UIManager::AddCoin(piece.Amount);
        audio->PlayOneShot(coinFlySFX);
        Kestrune_Features::ResourceClaimAnimation::SharedManager().PlayResourceClaimAnimation(
            piece.Amount, *coinFlyStartTr, *coinFlyEndTr, Self(),
            Guard(this, [this] { resValueText->SetText(UIManager::GetTotalCoin()); }),
            Kestrune_Features::CanvasType::Canvas_640_1136);
    }
    // CheckTimer reads this time, so it must be saved first. Old routines are stopped before
    // CheckTimer starts a new countdown.
    Preferences::SetInt(previousTime, Now());
    uiSpinButtonText->SetText("SPIN");
    StopRoutines();
    CheckTimer();
}

void PanelSpinWheel::ShowPrize(int productId) {
    if (!renderTextureContainer) {
        renderTextureContainer = Spawn(rewardPreview).Require<RenderTextureContainer>();
    }
    renderTextureContainer->ShowCharacter(productId);
    claimProductImage->sprite = renderTextureContainer->Picture();
    panelClaim->Self().Show();
}

void PanelSpinWheel::PlayExplosion() {
    Object& explosion = imgExplosion->Self();
    // Scale and alpha are set back because an earlier run leaves them at 3 and 0.7. The fade ends
    // after 0.2 seconds, and the image is hidden when the scaling ends at 0.35.
    explosion.SetLocalScale(0);
    explosion.Show();
    imgExplosion->color.a = 1;
    Tweens::Scale(explosion, kExplosionScale, kExplosionSeconds).OnComplete(this, [this] {
        imgExplosion->Self().Hide();
    });
    Tweens::Fade(imgExplosion, kExplosionAlpha, kExplosionFadeSeconds);
}

void PanelSpinWheel::WatchAd() {
    const auto answered = [this](bool granted) {
        if (!granted) return;
        UnlockFreeSpin();
        // A countdown left running would go on writing the time and, at its end, show the spin
        // button even while the wheel turns.
        StopRoutines();
        CheckTimer();
    };
    ShowRewardedOutsideEditor(Guard(this, answered), "SpinWheelRewAd");
}

void PanelSpinWheel::Close() {
    SoundManager::Play(&SoundManager::tapButtonSFX);
    Self().Destroy();
}
