#pragma once

#include "telemetry/on_demand.h"

namespace Vorlan {

/// Asks the store for its rating dialog at two points of the player's progress, until the player counts as having
/// rated.
class RateGame : public OnDemand<RateGame, Duplicate::Stays> {
public:
    /// Asks if this level, counted from 1, is one of the two and has not asked before. Answers whether it did.
    bool RateGameAtLevel(int currentLevel);

    // By the number of launches instead of the level; the game uses none of these.
    bool RateGameIfEligible() { return Rate(true); }
    bool ForceRateGame() { return Rate(true); }
    bool ForceRate() { return Rate(false); }
    static void OnDecisionMade(bool result);
    static void RateAmazon() {}

    void Bind(Binder& settings) override { settings.Value("remindRating", remindRating); }

    int remindRating = 2;  ///< The first launch that may ask.

private:
    bool RateAtLevel(int level);
    bool Rate(bool onlyAtAskableLaunches);
    void RateAndroid();
    static void OpenStoreUrl();
};

}  // namespace Vorlan
