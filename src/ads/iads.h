#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"

namespace Vorlan {

/// The answer to an advert request. Wrap a component's in `Guard`, since the advert may outlive its scene.
using AdCallback = std::function<void(bool)>;

/// Calls a callback that may be empty. A copy is called, so the call is free to replace the original.
inline void Answer(const AdCallback& callback, bool result) {
    if (callback) Engine::Attempt(nullptr, std::bind_front(callback, result));
}

/// Takes a pending callback out before calling it, so that a request made from inside the answer keeps its own.
inline void AnswerOnce(AdCallback& pending, bool result) {
    Answer(std::exchange(pending, {}), result);
}

/// An adapter for one advert network.
class IAds {
public:
    virtual ~IAds() = default;

    virtual void Init(AdCallback initCallback) = 0;

    virtual void InitRewardedAd() = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, AdCallback adLoadCallback) = 0;
    virtual bool IsRewardedAdAvailable() const = 0;
    /// Answers on close whether the reward was earned.
    virtual void ShowRewardedAd(AdCallback closeCallback) = 0;

    virtual void InitInterstitialAd() = 0;
    virtual void LoadInterstitialAd(const std::string& adUnitId, AdCallback adLoadCallback) = 0;
    virtual bool IsInterstitialAdAvailable() const = 0;
    /// Answers on close, or false if it could not be displayed.
    virtual void ShowIterstitialAd(AdCallback closeCallback) = 0;

    virtual void LoadBanner(const std::string& adUnit) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Vorlan
