#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/parameters.h"

// The three services that tell where players come from.

namespace Platform::Tenjin {

void Connect(std::string_view apiKey);

}  // namespace Platform::Tenjin

namespace Platform::AppsFlyer {

/// Hears how the game came to be installed or opened.
struct Listener {
    using Callback = std::function<void(const std::string& text)>;

    Callback conversionData;
    Callback conversionDataFailed;
    Callback appOpenAttribution;
    Callback appOpenAttributionFailed;
};

void Initialize(std::string_view developerKey, std::string_view appId, Listener listener);
void Start();
/// Writes to the service's own log.
void Log(std::string_view name, const std::string& text);

}  // namespace Platform::AppsFlyer

namespace Platform::AppMetrica {

struct Configuration {
    std::string apiKey;
    int sessionTimeoutSeconds = 0;
    bool logs = false;
    bool handleFirstActivationAsUpdate = false;
    bool statisticsSending = false;
    bool locationTracking = false;
};

/// `activated` never runs if the service cannot start.
void Activate(const Configuration& configuration, std::function<void()> activated);
void ReportEvent(std::string_view name, const Parameters& parameters);
void ReportError(const std::string& message, const std::string& origin);
void SendEventsBuffer();
void PauseSession();
void ResumeSession();

}  // namespace Platform::AppMetrica
