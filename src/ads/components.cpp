/*
 * Registers the advert components by name: the waterfall with its live adapter and the developer
 * example, the other networks' adapters, and the cross-promotion classes. A new component needs an
 * entry in one of these lists.
 */
#include "ads/components.h"

#include "ads/advertisement_example.h"
#include "ads/applovin_controller.h"
#include "ads/cross_promo/ad_loader.h"
#include "ads/cross_promo/ads_loader_mini.h"
#include "ads/idle_adapters.h"
#include "ads/video_ads_manager.h"
#include "frame/register_by_name.h"

using namespace Vorlan;

void RegisterAdsComponents() {
    RegisterByName<VideoAdsManager, ApplovinController, AdvertisementExample>();
    RegisterByName<AdmobController, FANController, IrnSrcController, OrvaneAdsController>();
    RegisterByName<AdsLibrary, AdLoader, AdView, CPMiniRectView, AdsLibraryMini, AdsLoaderMini, AdViewMini>();
}
