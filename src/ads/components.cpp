#include "ads/components.h"

#include "ads/advertisement_example.h"
#include "ads/applovin_controller.h"
#include "ads/idle_adapters.h"
#include "ads/video_ads_manager.h"

using namespace Vorlan;

void RegisterAdsComponents() {
    RegisterComponent<VideoAdsManager>("VideoAdsManager");
    RegisterComponent<ApplovinController>("ApplovinController");
    RegisterComponent<AdmobController>("AdmobController");
    RegisterComponent<FANController>("FANController");
    RegisterComponent<IrnSrcController>("IrnSrcController");
    RegisterComponent<OrvaneAdsController>("OrvaneAdsController");
    RegisterComponent<AdvertisementExample>("AdvertisementExample");
}
