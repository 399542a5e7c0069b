#pragma once

#include "engine/core/event.h"
#include "platform/analytics.h"

namespace Vorlan {

/// The game's one door to analytics. It also starts the remote configuration, and after it the attribution services.
class FirebaseManager {
public:
    static FirebaseManager& GetInstance();

    /// Counts an opening and starts the service, unless it is running already.
    void Init();

    /// Dropped while the service is not running. Dots become underscores.
    void LogAnalyticsEvent(std::string_view eventName) const;
    void LogAnalyticsEvent(std::string_view eventName, std::string_view paramName, std::string_view paramValue) const;

    // These go to the service as they are.
    static void Analytics_ConversionValueUpdated(int conversionValue);
    static void Analytics_LevelFinished(const std::string& levelCounter);
    static void Analytics_LevelFailed(const std::string& levelCounter);
    static void Analytics_Login();

    bool firebaseInitialized = false;
    Platform::Analytics::DependencyStatus dependencyStatus = Platform::Analytics::DependencyStatus::UnavailableOther;
    /// The fetch has ended, well or not. Never raised when the service cannot start.
    Engine::Event<> FetchCompleteCallback;

private:
    FirebaseManager() = default;

    void OnDependenciesChecked(Platform::Analytics::DependencyStatus status);
    void InitializeService();
    void OnFetchEnded(bool succeeded) const;
};

}  // namespace Vorlan
