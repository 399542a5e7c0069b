/*
 * Starts AppsFlyer once, if the remote switch is on, and logs what its attribution callbacks
 * deliver.
 */
#include "telemetry/apps_flyer_manager.h"

#include "frame/tag_manager.h"
#include "platform/attribution.h"
#include "platform/settings.h"

namespace Vorlan {

void AppsFlyerManager::Init() {
    if (Initialized || !TagManager::IsAppsFlyerEnabled()) return;
    // Set at once, without waiting for an answer, so a second call cannot start the service again.
    Initialized = true;

    // Binds the callback's name in front, so each log entry tells which of the four was called.
    const auto logAs = [this](const char* name) {
        return Guard(this, std::bind_front(Platform::AppsFlyer::Log, name));
    };
    Platform::AppsFlyer::Initialize(Platform::Settings().keys.appsFlyerDevKey, "",
                                    {.conversionData = logAs("onConversionDataSuccess"),
                                     .conversionDataFailed = logAs("onConversionDataFail"),
                                     .appOpenAttribution = logAs("onAppOpenAttribution"),
                                     .appOpenAttributionFailed = logAs("onAppOpenAttributionFailure")});
    Platform::AppsFlyer::Start();
}

}  // namespace Vorlan
