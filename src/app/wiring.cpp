#include "app/wiring.h"

#include "ads/components.h"
#include "frame/components.h"
#include "frame/settings/settings.h"
#include "hub/components.h"
#include "minigames/car_attack/scene.h"
#include "race/components.h"
#include "telemetry/components.h"
#include "voxel/components.h"

namespace App {

void Wire() {
    RegisterFrameComponents();
    RegisterTelemetryComponents();
    RegisterAdsComponents();
    RegisterComponent<Settings>("Settings");
    Settings::RestoreSound();
    Shardwork::RegisterVoxelComponents();
    CarAttack::RegisterComponents();
    RegisterRaceComponents();
    RegisterHubComponents();
}

}  // namespace App
