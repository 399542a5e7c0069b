#pragma once

#include "platform/device.h"
#include "telemetry/logger.h"

namespace Vorlan::NativeWrapper {

/// The device's country, or the last one known, which is "01" at first.
inline std::string GetCountryCode() {
    static std::string countryCode = "01";
    if (const auto code = Platform::Device::CountryCode()) {
        countryCode = *code;
    } else {
        Logger::Log("TRASHLOG: Plugin instance NULL!!!");
    }
    return countryCode;
}

}  // namespace Vorlan::NativeWrapper
