/*
 * Gives the waterfall something to call for networks that cannot serve an advert. Load and show
 * requests are answered false inside the call, so `VideoAdsManager` moves past such an entry
 * without waiting.
 */
#pragma once

#include "ads/iads.h"
#include "frame/singletons.h"

namespace Vorlan {

/// An adapter for a network that the placement keys still name but the game no longer carries: all fails at once.
template <class T>
class IdleAdapter : public Tools::Helpers::Singleton<T>, public IAds {
public:
    // The base class depends on `T`, so `Instance` has to be qualified for the compiler to look it
    // up there.
    static Ref<T> GetInstance() { return IdleAdapter::Instance(); }

    // True means only that starting is over; adverts stay unavailable.
    void Init(AdCallback initCallback) override { Answer(initCallback, true); }

    void InitRewardedAd() override {}
    // This answer reaches the waterfall while its own `LoadAds` is still running, which is why
    // that function loops instead of nesting.
    void LoadRewardedAd(const std::string& /*adUnitId*/, AdCallback loaded) override { Answer(loaded, false); }
    bool IsRewardedAdAvailable() const override { return false; }
    void ShowRewardedAd(AdCallback closeCallback) override { Answer(closeCallback, false); }

    void InitInterstitialAd() override {}
    void LoadInterstitialAd(const std::string& /*adUnitId*/, AdCallback loaded) override { Answer(loaded, false); }
    bool IsInterstitialAdAvailable() const override { return false; }
    void ShowIterstitialAd(AdCallback closeCallback) override { Answer(closeCallback, false); }

    void LoadBanner(const std::string& /*adUnit*/) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
};

// Each class passes itself as `T` and so gets a singleton of its own.
class AdmobController : public IdleAdapter<AdmobController> {};
class FANController : public IdleAdapter<FANController> {};
class IrnSrcController : public IdleAdapter<IrnSrcController> {};
class OrvaneAdsController : public IdleAdapter<OrvaneAdsController> {};

}  // namespace Vorlan
