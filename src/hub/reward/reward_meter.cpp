/*
 * Swings a needle back and forth between two angles and reads the multiplier of the band it points
 * at. Enabling the meter restarts the swing from swingFrom.
 */
#include "hub/reward/reward_meter.h"

void Read(const Data& data, RewardMeter::Band& band) {
    data.AllowOnly({"from", "below", "upTo", "times"});
    const bool includesTo = data.Has("upTo");
    band = {data.Get<float>("from"), data.Get<float>(includesTo ? "upTo" : "below"), includesTo,
            data.Get<int>("times")};
}

void RewardMeter::Bind(Binder& settings) {
    settings.Link("indicator", indicator);
    settings.Required("bands", bands);
    settings.Required("swingFrom", swingFrom);
    settings.Required("swingTo", swingTo);
    settings.Value("swingSeconds", swingSeconds);
    // This is the answer until the needle first enters a band.
    settings.Value("initialMultiplier", _currentRewardMultiplier);
}

int RewardMeter::GetCurrentMultiplier() {
    // An angle reads back a hair off, and a band's very edge belongs to it.
    const float angle = std::round(indicator->Euler().z * 1000) / 1000;
    for (const Band& band : bands) {
        // With bands 0 to below 30 and 30 to below 60, a reading of 29.9999 rounds to 30 and falls
        // in the second. Where bands overlap, the later one wins.
        if (angle >= band.from && (angle < band.to || (band.includesTo && angle == band.to))) {
            _currentRewardMultiplier = band.multiplier;
        }
    }
    return _currentRewardMultiplier;
}

void RewardMeter::StartMeterMovement() {
    const auto point = [this](float angle) { indicator->SetEuler({0, 0, angle}); };
    point(swingFrom);
    // Without this, enabling the meter again would leave two tweens turning one needle.
    _indicatorSeq.Kill();
    _indicatorSeq = Tweens::To(
                        this, [this] { return swingFrom; }, point, swingTo, swingSeconds)
                        .Loops(-1, LoopType::Yoyo);
}
