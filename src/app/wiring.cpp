#include "app/wiring.h"

#include "ads/components.h"
#include "frame/components.h"
#include "frame/settings/settings.h"
#include "hub/components.h"
#include "race/components.h"
#include "telemetry/components.h"

namespace App {

void Wire() {
    RegisterFrameComponents();
    RegisterTelemetryComponents();
    RegisterAdsComponents();
    RegisterComponent<Settings>("Settings");
    Settings::RestoreSound();
    RegisterRaceComponents();
    RegisterHubComponents();
}

}  // namespace App
