/*
 * Starts Firebase and, in a chain of callbacks, what depends on it. Init asks for the
 * dependencies, OnDependenciesChecked starts analytics if they are available, and
 * InitializeService fetches the remote configuration. OnFetchEnded then starts the attribution
 * services, whether or not the fetch succeeded. If the dependencies are missing, the chain stops
 * with a warning and those services are not started from here.
 */
#include "telemetry/firebase_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/storage/preferences.h"
#include "frame/constants.h"
#include "frame/tag_manager.h"
#include "platform/remote_config.h"
#include "telemetry/app_metrica_manager.h"
#include "telemetry/apps_flyer_manager.h"
#include "telemetry/retention.h"
#include "telemetry/tenjin_manager.h"

namespace Vorlan {
namespace {

namespace Analytics = Platform::Analytics;
namespace RemoteConfig = Platform::RemoteConfig;

constexpr int kSessionTimeoutMinutes = 30;

// Turns "level.1" into "level_1".
std::string WithoutDots(std::string_view text) {
    std::string name(text);
    std::ranges::replace(name, '.', '_');
    return name;
}

// Sends two events: the standard one with the level and outcome as parameters, and one with the
// level in its name, such as "level_finished_12".
void LogLevelEnd(const std::string& level, const std::string& outcome, const std::string& eventPrefix) {
    Analytics::LogEvent(Analytics::kEventLevelEnd,
                        {{Analytics::kParameterLevelName, level}, {Analytics::kParameterSuccess, outcome}});
    Analytics::LogEvent(eventPrefix + level);
}

}  // namespace

FirebaseManager& FirebaseManager::GetInstance() {
    static FirebaseManager instance;
    return instance;
}

void FirebaseManager::Init() {
    if (firebaseInitialized) return;
    // Counted before the dependencies are checked, so an opening counts even where the service
    // cannot start.
    Preferences::AddInt(Constants::SessionCounter, 1);
    Analytics::CheckDependencies(std::bind_front(&FirebaseManager::OnDependenciesChecked, this));
}

// The flag is tested again here because Init may run twice before the first answer comes; only the
// first answer starts the service.
void FirebaseManager::OnDependenciesChecked(Analytics::DependencyStatus status) {
    dependencyStatus = status;
    if (status != Analytics::DependencyStatus::Available) {
        // A warning, since the fault is the device's and the game plays on.
        LogWarning(fmt::format("FirebaseManager -> Could not resolve all Firebase dependencies: {}", NameOf(status)));
    } else if (!firebaseInitialized) {
        InitializeService();
    }
}

void FirebaseManager::InitializeService() {
    Analytics::SetCollectionEnabled(true);
    Analytics::SetSessionTimeout(kSessionTimeoutMinutes);
    // LogAnalyticsEvent drops everything until this is set, so it must come before any event sent
    // that way.
    firebaseInitialized = true;
    Analytics::LogEvent(Analytics::kEventAppOpen);
    SendRetentionEvent();

    // The defaults go in before TagManager starts reading from the remote configuration, so there
    // are values to read while the fetch is still running.
    RemoteConfig::SetDefaults(TagManager::Defaults());
    TagManager::remoteText = RemoteConfig::Value;
    RemoteConfig::Fetch(0, std::bind_front(&FirebaseManager::OnFetchEnded, this));
}

void FirebaseManager::OnFetchEnded(bool succeeded) const {
    // Fetched values count only once activated, so this comes before the listeners are told and
    // before the services below, two of which check their remote switch in Init. After a failed
    // fetch they go by the values already there.
    if (succeeded) RemoteConfig::Activate();
    FetchCompleteCallback.Raise();
    TenjinManager::GetInstance().Init();
    AppsFlyerManager::Instance().Init();
    AppMetricaManager::Instance().Init();
}

void FirebaseManager::LogAnalyticsEvent(std::string_view eventName) const {
    if (firebaseInitialized) Analytics::LogEvent(WithoutDots(eventName));
}

void FirebaseManager::LogAnalyticsEvent(std::string_view eventName, std::string_view paramName,
                                        std::string_view paramValue) const {
    if (!firebaseInitialized) return;
    Analytics::LogEvent(WithoutDots(eventName), {{WithoutDots(paramName), WithoutDots(paramValue)}});
}

// Unlike LogAnalyticsEvent, this and the three functions below neither check firebaseInitialized
// nor replace dots.
void FirebaseManager::Analytics_ConversionValueUpdated(int conversionValue) {
    Analytics::LogEvent("conversion_value_updated", {{"Conversion_Value", conversionValue}});
}

void FirebaseManager::Analytics_LevelFinished(const std::string& levelCounter) {
    LogLevelEnd(levelCounter, "Success", "level_finished_");
}

void FirebaseManager::Analytics_LevelFailed(const std::string& levelCounter) {
    LogLevelEnd(levelCounter, "Fail", "level_failed_");
}

void FirebaseManager::Analytics_Login() {
    Analytics::LogEvent(Analytics::kEventLogin);
}

}  // namespace Vorlan
