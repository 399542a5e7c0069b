/*
 * Hands the telemetry panels and the slider to the register of components by name, in a single
 * call.
 */
#include "telemetry/components.h"

#include "frame/register_by_name.h"
#include "telemetry/consent/panel_idfa_prompt.h"
#include "telemetry/haptic_panels/panel_haptic_mag_tester.h"
#include "telemetry/haptic_panels/panel_haptic_tester.h"

using namespace Vorlan;

void RegisterTelemetryComponents() {
    RegisterByName<PanelIDFAPrompt, MySlider, PanelHapticTester, PanelHapticMagTester>();
}
