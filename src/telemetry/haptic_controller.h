#pragma once

#include <string_view>

/// Short vibrations as feedback, subject to the player's vibration setting.
namespace Vorlan::HapticController {

enum class Type { Light, Medium, Heavy, Soft, Rigid, Fail, Success, Warning };

/// The player's setting. While it is off, nothing here does anything.
inline bool HapticEnabled = true;

void Init();
void PlayHaptic(Type type);
/// The platform's own vibration, whatever the strength.
void PlayTapHaptic(float strength);

// Shaped vibrations need a motor that this platform does not have, so these play nothing.
inline void PlayCustomHaptic(float /*intensity*/, float /*sharpness*/, double /*duration*/, double /*startDelay*/) {}
inline void PlayDiscreteHaptic(float intensity, float sharpness, double startDelay) {
    PlayCustomHaptic(intensity, sharpness, 0, startDelay);
}
inline void PlayContinuousHaptic(float intensity, float sharpness, double duration, double startDelay) {
    PlayCustomHaptic(intensity, sharpness, duration, startDelay);
}
inline void GenerateHapticFromPattern(std::string_view /*pattern*/) {}

}  // namespace Vorlan::HapticController
