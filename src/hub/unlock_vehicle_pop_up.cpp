/*
 * Shows the first and last vehicle of a set and trades an advert for a start in the last one. Init
 * fills in the pictures and keeps the player, whom the advert's answer needs later. A set that
 * cannot be shown, a tap on close and a granted advert all end in CloseCallBack, which destroys
 * the object.
 */
#include "hub/unlock_vehicle_pop_up.h"

#include "hub/reward/rewarded_advert.h"
#include "race/gm.h"
#include "race/racer/collsions.h"
#include "race/racer/player.h"

namespace {

constexpr float kPulseScale = 0.9f;
constexpr float kPulseSeconds = 1;

}  // namespace

void UnlockVehiclePopUp::Bind(Binder& settings) {
    settings.Link("imgStartVehicleIcon", imgStartVehicleIcon);
    settings.Link("imgEndVehicleIcon", imgEndVehicleIcon);
    settings.Link("btnWatchAd", btnWatchAd);
    settings.Link("btnClose", btnClose);
}

void UnlockVehiclePopUp::OnFirstFrame() {
    btnWatchAd->onClick.Subscribe(this, &UnlockVehiclePopUp::WatchAdCallBack);
    btnClose->onClick.Subscribe(this, &UnlockVehiclePopUp::CloseCallBack);
    Tweens::Scale(btnWatchAd->Self(), kPulseScale, kPulseSeconds).Loops(-1, LoopType::Yoyo);
}

// An index outside the list closes the pop-up before it is used for the lookup. Each set needs at
// least one id: {3, 5, 8} shows 3 and 8, and a set of one shows the same vehicle twice.
void UnlockVehiclePopUp::Init(int vehicleSet, Player& player) {
    _player = player;
    if (vehicleSet < 0 || vehicleSet >= std::ssize(GM::VehicleSetIdList)) return CloseCallBack();

    const std::vector<int>& ids = GM::VehicleSetIdList[static_cast<std::size_t>(vehicleSet)];
    imgStartVehicleIcon->sprite = spriteContainerSo.GetObject(ids.front());
    imgEndVehicleIcon->sprite = spriteContainerSo.GetObject(ids.back());
    if (!imgStartVehicleIcon->sprite || !imgEndVehicleIcon->sprite) CloseCallBack();
}

void UnlockVehiclePopUp::CloseCallBack() {
    Self().Destroy();
}

void UnlockVehiclePopUp::WatchAdCallBack() {
    ShowRewardedOutsideEditor(Guard(this, &UnlockVehiclePopUp::OnAdvertAnswered), "FreeVehicle");
}

void UnlockVehiclePopUp::OnAdvertAnswered(bool granted) {
    // Without the grant the pop-up stays open, so the player can try again or close it.
    if (!granted) return;
    GM::Instance().isMaxVehicle = true;
    _player->Self().GetInChildren<Collsions>()->JumpToLastVehicle();
    CloseCallBack();
}
