#pragma once

#include "telemetry/on_demand.h"

namespace Vorlan {

/// Connects to the attribution service, and keeps the conversion value: a score of what the player has earned us.
class TenjinManager : public OnDemand<TenjinManager, Duplicate::DestroysItsObject> {
public:
    static TenjinManager& GetInstance() { return Instance(); }

    /// Does nothing unless the remote switch is on.
    void Init();
    void IncrementConversionValueForImpression();
    void IncrementConversionValueForPurchase(int purchaseAmount);

    void OnCreate() override;
    void OnPause(bool paused) override;

    float conversionValue = 0;

private:
    void AddAndStore(float amount);
    void TrackConversionValue() const;

    bool initialized = false;
};

}  // namespace Vorlan
