#pragma once

#include <optional>
#include <string>

/// Facts about the device that the game runs on.
namespace Platform::Device {

/// The same for every launch of one installation.
std::string UniqueId();
std::string Model();
std::string OperatingSystem();
std::string Processor();
int ApiLevel();
/// The English name of the system's language, such as "German".
std::string Language();
/// Two capitals such as "DE", if the device knows where it is.
std::optional<std::string> CountryCode();
/// How many seconds local time is ahead of UTC at that moment.
long UtcOffset(double unixSeconds);
bool IsNetworkReachable();
/// False inside the editor, where what only a phone can do is left out.
bool IsMobile();
/// Dots per inch of the screen, for a screen whose every point is one pixel.
float Dpi();

}  // namespace Platform::Device
