#pragma once

#include "engine/effects/particle_system.h"
#include "engine/ui/ui.h"
#include "race/racer/rider_skin.h"

namespace Jandor::LevelEndOffer {

/// Between two levels, shows a skin that the player does not own and offers it for an advert.
class LevelEndOffer : public Component {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;

private:
    void WatchAdCallBack();
    void AdViewCompleteCallback(bool success);
    Routine WaitAndClose();
    void LoseItCallBack();

    Ref<Button> btnWatchAd, btnLoseIt;
    Ref<Object> afterWatchAd, beforeWatchAd;
    Ref<ParticleSystem> confettiEffect;
    Ref<RiderSkin> skinnedMeshRenderer;
    int _skinId = 0;
};

}  // namespace Jandor::LevelEndOffer
