#pragma once

#include <functional>
#include <string_view>

#include "platform/parameters.h"

/// The analytics service.
namespace Platform::Analytics {

// Names that the service predefines.
inline constexpr const char* kEventAppOpen = "app_open";
inline constexpr const char* kEventLevelEnd = "level_end";
inline constexpr const char* kEventLogin = "login";
inline constexpr const char* kParameterLevelName = "level_name";
inline constexpr const char* kParameterSuccess = "success";

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

std::string_view NameOf(DependencyStatus status);

/// Nothing else of analytics or remote configuration works before this has answered `Available`.
void CheckDependencies(std::function<void(DependencyStatus)> answer);
void SetCollectionEnabled(bool enabled);
void SetSessionTimeout(int minutes);
void LogEvent(std::string_view name, const Parameters& parameters = {});

}  // namespace Platform::Analytics
