/*
 * Logs the calls to three attribution services and plays back the answers that two of them give.
 * AppsFlyer needs Initialize before the answer to Start falls due, because that answer goes to the
 * stored listener. AppMetrica's Activate takes its callback directly, and the reports and session
 * calls are logged whether or not activation worked.
 */
#include "platform/attribution.h"

#include "platform/desktop/stand_in.h"

// The stand-ins take the services' keys and leave them out of the log.

namespace Platform {
namespace {

constexpr std::string_view kAppsFlyer = "appsFlyer";
constexpr std::string_view kAppMetrica = "appMetrica";
constexpr float kAnswerSeconds = 0.1f;

// Kept here because the answer to Start comes after Initialize has returned; a second Initialize
// replaces it.
AppsFlyer::Listener conversionListener;

}  // namespace

void Tenjin::Connect(std::string_view /*apiKey*/) {
    StandIn::Record("tenjin", "connect");
}

void AppsFlyer::Initialize(std::string_view /*developerKey*/, std::string_view appId, Listener listener) {
    StandIn::Record(kAppsFlyer, "initialize", {{"appId", std::string(appId)}});
    conversionListener = std::move(listener);
}

void AppsFlyer::Start() {
    if (StandIn::Record(kAppsFlyer, "start")) {
        // The listener is looked up when the answer falls due, 0.1 seconds after Start, and the
        // callback must be set by then: calling an empty std::function throws.
        StandIn::Later(kAnswerSeconds, [] { conversionListener.conversionData(R"({"status":"organic"})"); });
    } else {
        StandIn::Later(kAnswerSeconds, [] { conversionListener.conversionDataFailed("set to fail"); });
    }
}

void AppsFlyer::Log(std::string_view name, const std::string& text) {
    StandIn::Record(kAppsFlyer, name, {{"text", text}});
}

void AppMetrica::Activate(const Configuration& configuration, std::function<void()> activated) {
    const Parameters parameters = {{"sessionTimeout", configuration.sessionTimeoutSeconds},
                                   {"logs", configuration.logs},
                                   {"handleFirstActivationAsUpdate", configuration.handleFirstActivationAsUpdate},
                                   {"statisticsSending", configuration.statisticsSending},
                                   {"locationTracking", configuration.locationTracking}};
    // A failed activation drops the callback, unlike AppEvents::Initialize, which answers either
    // way.
    if (StandIn::Record(kAppMetrica, "activate", parameters)) StandIn::Later(kAnswerSeconds, std::move(activated));
}

void AppMetrica::ReportEvent(std::string_view name, const Parameters& parameters) {
    StandIn::Record(kAppMetrica, name, parameters);
}

void AppMetrica::ReportError(const std::string& message, const std::string& origin) {
    StandIn::Record(kAppMetrica, "reportError", {{"message", message}, {"origin", origin}});
}

void AppMetrica::SendEventsBuffer() {
    StandIn::Record(kAppMetrica, "sendEventsBuffer");
}

void AppMetrica::PauseSession() {
    StandIn::Record(kAppMetrica, "pauseSession");
}

void AppMetrica::ResumeSession() {
    StandIn::Record(kAppMetrica, "resumeSession");
}

}  // namespace Platform
