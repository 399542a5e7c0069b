#include "race/components.h"

#include "race/racer/rider_skin.h"
#include "race/vehicle/rolling_wheel.h"
#include "race/vehicle/vehicle_identity.h"
#include "race/vehicle/worn_on.h"

void RegisterRaceComponents() {
    RegisterComponent<RiderSkin>("RiderSkin");

    RegisterComponent<RollingWheel>("RollingWheel");
    RegisterComponent<VehicleIdentity>("VehicleIdentity");
    RegisterComponent<WornOn>("WornOn");
}
