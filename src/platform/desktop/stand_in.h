#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/data.h"
#include "platform/parameters.h"

/// What the desktop stand-ins share.
namespace Platform::StandIn {

/// The log is cut to its newer half when it grows past this.
inline constexpr std::size_t kLargestLogBytes = 1 << 20;

void OpenLog(const std::filesystem::path& file);
/// Adds the call to the log as one line of JSON. Answers false if the settings list "service.name" as failing.
bool Record(std::string_view service, std::string_view name, const Parameters& parameters = {});
/// Answers after unscaled seconds of game time, so that a run is repeatable however fast it is stepped.
void Later(float seconds, std::function<void()> answer);
Engine::Json ToJson(const Parameters& parameters);

void OpenNotifications(const std::filesystem::path& file);

}  // namespace Platform::StandIn
