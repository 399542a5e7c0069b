/*
 * Classes the device by its model name first, and by the window's shape and size in inches only
 * when the name settles nothing.
 */
#include "frame/device_type_manager.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "platform/device.h"

using namespace Engine;

namespace DeviceTypeManager {

float DeviceDiagonalSizeInInches() {
    return glm::length(Vec2(Screen::WindowPixels())) / Screen::Dpi();
}

MobileDeviceType GetDeviceTye() {
    constexpr float kLargestPhoneInches = 6.5f;
    const std::string model = Platform::Device::Model();
    if (model.find("iPad") != std::string::npos) return MobileDeviceType::Ipad;
    if (model.find("iPhone") != std::string::npos) return MobileDeviceType::Iphone;

    const IVec2 pixels = Screen::WindowPixels();
    // The long side must stay under twice the short one: 2048 by 1536 passes, 2400 by 1080 does
    // not, as 2400 exceeds 2160.
    const bool squat = std::max(pixels.x, pixels.y) < 2 * std::min(pixels.x, pixels.y);
    const bool tablet = squat && DeviceDiagonalSizeInInches() > kLargestPhoneInches;
    return tablet ? MobileDeviceType::Tablet : MobileDeviceType::AndroidPhone;
}

}  // namespace DeviceTypeManager
