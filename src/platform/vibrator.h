#pragma once

#include <span>

/// The device's vibrator.
namespace Platform::Vibrator {

void Initialize();
void Vibrate(int milliseconds);
/// Pauses and vibrations in turn, a pause first, played once.
void VibratePattern(std::span<const int> milliseconds);
/// The platform's own short vibration.
void VibrateDefault();
void Cancel();

}  // namespace Platform::Vibrator
