/*
 * Logs app events and keeps one flag, `initialized`, which stays false until the delayed answer to
 * Initialize arrives, and after it if the call was set to fail.
 */
#include "platform/app_events.h"

#include "platform/desktop/stand_in.h"

namespace Platform::AppEvents {
namespace {

constexpr std::string_view kService = "appEvents";
constexpr float kStartSeconds = 0.2f;

bool initialized = false;

}  // namespace

// The stand-in has no screens, so it never hides the game.
void Initialize(std::function<void()> completed, const std::function<void(bool)>& /*gameHidden*/) {
    const bool works = StandIn::Record(kService, "initialize");
    StandIn::Later(kStartSeconds, [works, completed = std::move(completed)] {
        // Set before the callback runs, so that a callback asking IsInitialized gets the result.
        initialized = works;
        completed();
    });
}

bool IsInitialized() {
    return initialized;
}

void ActivateApp() {
    StandIn::Record(kService, "activateApp");
}

void LogEvent(std::string_view name, std::optional<float> valueToSum, Parameters parameters) {
    if (valueToSum) parameters.push_back({"valueToSum", *valueToSum});
    StandIn::Record(kService, name, parameters);
}

void LogPurchase(float amount, Parameters parameters) {
    // LogEvent adds the amount as valueToSum, so 2.5 is logged as a "purchase" with a valueToSum
    // of 2.5.
    LogEvent("purchase", amount, std::move(parameters));
}

}  // namespace Platform::AppEvents
