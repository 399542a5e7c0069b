#pragma once

#include "engine/prelude.h"

/// A needle that swings over a dial whose bands multiply a reward. The dials of assets/reward carry their constants.
class RewardMeter : public Component {
public:
    /// Angles are degrees about the screen's axis, from 0 up to 360.
    struct Band {
        float from = 0;
        float to = 0;
        bool includesTo = false;
        int multiplier = 1;
    };

    /// The multiplier under the needle, or the last one while it is between bands.
    int GetCurrentMultiplier();
    void StartMeterMovement();
    void StopMeterMovement() const { _indicatorSeq.Pause(); }

    void Bind(Binder& settings) override;
    void OnEnable() override { StartMeterMovement(); }

    Ref<Object> indicator;

private:
    std::vector<Band> bands;
    float swingFrom = 0;
    float swingTo = 0;
    float swingSeconds = 1;
    int _currentRewardMultiplier = 1;
    Tween _indicatorSeq;
};

void Read(const Data& data, RewardMeter::Band& band);
