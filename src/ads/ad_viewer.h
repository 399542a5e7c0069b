#pragma once

#include "ads/iads.h"

namespace Vorlan {

/// Where the game asks for a rewarded advert.
class AdViewer {
public:
    static AdViewer& Instance();

    /// Answers once whether to grant the reward: false inside the call when no advert is ready, and otherwise when the
    /// advert closes. A later request replaces one that is still waiting. `placement` names the caller in reports.
    void ShowVideoAdOrCrossPromo(AdCallback callback, const std::string& placement);

    // A fallback to our own adverts that is switched off: nothing falls back to it, and it never grants.
    void ShowCrossPromoAd() { CrossPromoAdViewCompleted(false); }
    void CrossPromoAdViewCompleted(bool success) { GiveRewardToCaller(success); }

private:
    AdViewer() = default;

    void ShowOnlineVideoAd();
    void ThingsToDoBeforeAdOpened() const;
    /// Nothing waits on the open advert: it holds the game still by itself.
    static void ThingsToDoAfterAdOpened() {}
    void OnlineAdViewCompleted(bool success);
    void ThingsToDoAfterAdClosed(bool success) const;
    void GiveRewardToCaller(bool result);

    AdCallback adViewCompleteCallback;
    std::string adSource;  ///< The placement of the pending request.
};

}  // namespace Vorlan
