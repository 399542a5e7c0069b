#pragma once

#include <functional>
#include <string_view>

#include "platform/parameters.h"

/// The remote-configuration service.
namespace Platform::RemoteConfig {

void SetDefaults(const Parameters& defaults);
/// Asks the server for its values, unless the last answer is younger than `cacheSeconds`.
void Fetch(int cacheSeconds, std::function<void(bool succeeded)> answer);
/// Makes the fetched values the ones that `Value` answers.
void Activate();
/// The active value as text, or else the default, or else nothing.
std::string Value(std::string_view key);

}  // namespace Platform::RemoteConfig
