#pragma once

#include "platform/vibrator.h"

/// The vibrator as parking jam and car attack use it: directly, whatever the player's vibration setting.
namespace ParkingJam::Scripts::HapticManager {

inline void DoVibrate(int miliseconds) {
    Platform::Vibrator::Vibrate(miliseconds);
}
inline void CancelVibration() {
    Platform::Vibrator::Cancel();
}
inline bool isAndroid() {
    return true;
}

}  // namespace ParkingJam::Scripts::HapticManager
