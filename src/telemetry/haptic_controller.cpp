/*
 * Maps feedback types to platform vibrator calls, reading the player's setting afresh at each
 * call.
 */
#include "telemetry/haptic_controller.h"

#include <utility>

#include "platform/device.h"
#include "platform/vibrator.h"

namespace Vorlan::HapticController {
namespace {

/// By `Type`; `Fail` plays the pattern instead.
constexpr int kMilliseconds[] = {20, 30, 40, 17, 45, 0, 50, 40};
constexpr int kNopePattern[] = {0, 50, 50, 50};

bool initialised = false;

}  // namespace

void Init() {
    // While the setting is off the exchange is skipped, so a later call can still initialise.
    if (HapticEnabled && !std::exchange(initialised, true)) Platform::Vibrator::Initialize();
}

void PlayHaptic(Type type) {
    const bool mobileOnly = type == Type::Fail || type == Type::Success;
    if (!HapticEnabled || (mobileOnly && !Platform::Device::IsMobile())) return;
    if (type == Type::Fail) {
        Platform::Vibrator::VibratePattern(kNopePattern);
    } else {
        // The enumerator's position is the index, so `Warning`, the eighth, gives 40; reorder the
        // two together.
        Platform::Vibrator::Vibrate(kMilliseconds[static_cast<int>(type)]);
    }
}

void PlayTapHaptic(float /*strength*/) {
    if (HapticEnabled) Platform::Vibrator::VibrateDefault();
}

}  // namespace Vorlan::HapticController
