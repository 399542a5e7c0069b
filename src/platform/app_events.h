#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/parameters.h"

/// The social network's app-events service.
namespace Platform::AppEvents {

/// `completed` runs whether or not it worked. `gameHidden` hears when a screen of the service covers the game.
void Initialize(std::function<void()> completed, const std::function<void(bool hidden)>& gameHidden);
bool IsInitialized();
void ActivateApp();
void LogEvent(std::string_view name, std::optional<float> valueToSum, Parameters parameters);
/// In the default currency.
void LogPurchase(float amount, Parameters parameters);

}  // namespace Platform::AppEvents
