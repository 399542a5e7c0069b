#include "platform/analytics.h"

#include "platform/desktop/stand_in.h"
#include "platform/settings.h"

namespace Platform::Analytics {
namespace {

constexpr float kCheckSeconds = 0.1f;
/// The log keeps the game's events apart from the calls that set the service up.
constexpr std::string_view kSetup = "analyticsSetup";

}  // namespace

// The names stand in the order of the enum, whose value is the index, so both must change
// together.
std::string_view NameOf(DependencyStatus status) {
    constexpr std::string_view kNames[] = {"Available", "UnavailableDisabled", "UnavailableOther"};
    return kNames[static_cast<int>(status)];
}

void CheckDependencies(std::function<void(DependencyStatus)> answer) {
    // Record comes first so that the check is logged even when the settings make analytics
    // unavailable.
    const bool available = StandIn::Record(kSetup, "checkDependencies") && Settings().analyticsAvailable;
    const auto status = available ? DependencyStatus::Available : DependencyStatus::UnavailableDisabled;
    StandIn::Later(kCheckSeconds, std::bind_front(std::move(answer), status));
}

void SetCollectionEnabled(bool enabled) {
    StandIn::Record(kSetup, "setCollectionEnabled", {{"enabled", enabled}});
}

void SetSessionTimeout(int minutes) {
    StandIn::Record(kSetup, "setSessionTimeout", {{"minutes", minutes}});
}

void LogEvent(std::string_view name, const Parameters& parameters) {
    StandIn::Record("analytics", name, parameters);
}

}  // namespace Platform::Analytics
