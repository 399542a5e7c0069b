#pragma once

enum class MobileDeviceType { AndroidPhone = 0, Tablet = 1, Iphone = 2, Ipad = 3 };

/// Sorts the device into the classes that screen layouts tell apart.
namespace DeviceTypeManager {

float DeviceDiagonalSizeInInches();
MobileDeviceType GetDeviceTye();

}  // namespace DeviceTypeManager
