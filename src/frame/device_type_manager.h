#pragma once

enum class MobileDeviceType { AndroidPhone = 0, Tablet = 1, Iphone = 2, Ipad = 3 };

/// Sorts the device into the classes that screen layouts tell apart.
namespace DeviceTypeManager {

float DeviceDiagonalSizeInInches();
MobileDeviceType GetDeviceTye();

inline bool IsTabletOrIpad() {
    const MobileDeviceType type = GetDeviceTye();
    return type == MobileDeviceType::Tablet || type == MobileDeviceType::Ipad;
}

}  // namespace DeviceTypeManager
