#pragma once

#include "engine/ui/ui.h"
#include "hub/collection/vehicle_catalogue.h"

class Player;

/// Offers, before the start, to begin the race in the last vehicle of the level's set for an advert.
class UnlockVehiclePopUp : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

    /// Shows the set's first and last vehicle, or closes if the collection does not have them.
    void Init(int vehicleSet, Player& player);
    void CloseCallBack();

private:
    void WatchAdCallBack();
    void OnAdvertAnswered(bool granted);

    Ref<Image> imgStartVehicleIcon;
    Ref<Image> imgEndVehicleIcon;
    Ref<Button> btnWatchAd;
    Ref<Button> btnClose;
    ItemCollection::Scripts::VehicleIcons spriteContainerSo;
    Ref<Player> _player;
};
