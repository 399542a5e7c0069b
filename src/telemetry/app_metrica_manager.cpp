/*
 * Activates AppMetrica when the remote switch allows it, then passes on level events, caught
 * errors and pauses. Init only asks for activation; OnActivated sets the static Initialized flag,
 * and until then events and errors are dropped, not queued. The level events are flushed at once
 * instead of waiting in the service's buffer.
 */
#include "telemetry/app_metrica_manager.h"

#include <fmt/core.h>

#include "engine/core/caught_errors.h"
#include "frame/tag_manager.h"
#include "platform/attribution.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace Vorlan {
namespace {

namespace AppMetrica = Platform::AppMetrica;

Platform::Parameters LevelParameters(int levelNo, int levelCount) {
    // Level 7 is sent both as the number 7 and as the name "level_7".
    return {{"level_number", levelNo}, {"level_name", fmt::format("level_{0}", levelNo)}, {"level_count", levelCount}};
}

}  // namespace

void AppMetricaManager::Init() {
    if (Initialized || initializing || !TagManager::IsAppmetricaEnabled()) return;
    // Covers the time between the request and OnActivated, so that a second Init does not activate
    // the service twice.
    initializing = true;
    if (!Platform::Device::IsMobile()) return;
    AppMetrica::Activate({.apiKey = Platform::Settings().keys.appMetricaApiKey,
                          .sessionTimeoutSeconds = static_cast<int>(SessionTimeoutSec),
                          .logs = Logs,
                          .handleFirstActivationAsUpdate = HandleFirstActivationAsUpdate,
                          .statisticsSending = StatisticsSending,
                          .locationTracking = LocationTracking},
                         Guard(this, &AppMetricaManager::OnActivated));
}

void AppMetricaManager::OnActivated() {
    LogInfo("AppMetricaManager Activation Success");
    initializing = false;
    Initialized = true;
}

bool AppMetricaManager::LogEvent(std::string_view eve, const Platform::Parameters& parameters) const {
    if (Initialized) AppMetrica::ReportEvent(eve, parameters);
    // The answer tells the callers below whether there is anything to flush.
    return Initialized;
}

void AppMetricaManager::LogEvent_LevelStart(int levelNo, int levelCount) const {
    LogInfo(fmt::format("AppMetricaManager LogEvent_LevelStart:{}, cnt:{}", levelNo, levelCount));
    if (LogEvent("level_start", LevelParameters(levelNo, levelCount))) AppMetrica::SendEventsBuffer();
}

void AppMetricaManager::LogEvent_LevelFinish(int levelNo, int levelCount, bool result) const {
    LogInfo(fmt::format("AppMetricaManager LogEvent_LevelFinish:{}, cnt:{}, res: {}", levelNo, levelCount, result));
    Platform::Parameters parameters = LevelParameters(levelNo, levelCount);
    parameters.push_back({"result", result});
    if (LogEvent("level_finish", parameters)) AppMetrica::SendEventsBuffer();
}

void AppMetricaManager::OnEnable() {
    if (!ExceptionsReporting) return;
    // Initialized is read when an error arrives, not when subscribing, so reporting begins by
    // itself once activation succeeds. ExceptionsReporting is read only here, so a later change
    // takes effect at the next enabling.
    errorCaught.Subscribe(this, [](const std::string& message, const std::string& origin) {
        if (Initialized) AppMetrica::ReportError(message, origin);
    });
}

void AppMetricaManager::OnDisable() {
    errorCaught.Unsubscribe(this);
}

void AppMetricaManager::OnPause(bool paused) {
    // The exchange stores the new state and drops a repeat of the old one, so pauses and resumes
    // reach the service in turn. Before activation the test ends early and the state is not
    // stored.
    if (!Initialized || std::exchange(actualPauseStatus, paused) == paused) return;
    if (paused) {
        AppMetrica::PauseSession();
    } else {
        AppMetrica::ResumeSession();
    }
}

}  // namespace Vorlan
