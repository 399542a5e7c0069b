/*
 * Picks the consent prompt by its configured type and logs each step of the exchange as an event.
 * No function here stores an answer.
 */
#include "telemetry/consent/idfa_access_controller.h"

#include "frame/tag_manager.h"
#include "telemetry/consent/panel_idfa_prompt.h"
#include "telemetry/logger.h"

namespace Vorlan::IDFAAccessController {

void ShowPrompt() {
    // The type is the index: 0 logs the direct request, 1 does nothing on this platform and 2
    // opens our own panel. Another number, such as -1 or 3, shows nothing.
    constexpr void (*kByPromptType[])() = {RequestAccessDirectly, ShowiOSNativeCustomPrompt, PanelIDFAPrompt::Show};
    const int type = TagManager::GetIDFAPromptType();
    if (type >= 0 && type < std::ssize(kByPromptType)) kByPromptType[type]();
}

void RequestAccessDirectly() {
    Logger::LogEvent("IDFA_AccessRequested");
}

void ProcessPermission(bool granted) {
    Logger::LogEvent(granted ? "IDFA_AccessGranted" : "IDFA_AccessDenied");
}

void UserAllowedIDFAPopUp() {
    Logger::LogEvent("IDFA_BtnAllowPressed");
}

void UserPostponedIDFAPopUp() {
    Logger::LogEvent("IDFA_BtnNotNowPressed");
}

}  // namespace Vorlan::IDFAAccessController
