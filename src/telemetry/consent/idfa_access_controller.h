#pragma once

#include <functional>

/// The question whether adverts may track the player. This platform has no such system request, so the game never asks;
/// the steps are here for one that has.
namespace Vorlan::IDFAAccessController {

inline constexpr const char* KEY_ASKED_AT_BEGINNING = "IDFAAskedAtBeginning";
inline constexpr const char* KEY_LAST_ACCESS_ASKED_LEVEL = "LastIDFAAskedLevel";
inline std::function<void(bool)> RequestFulfillCallback;

inline bool IsGenerallyEligible() {
    return false;
}
inline bool IOS14OrGreater() {
    return true;
}
// Both answer whether the player was asked.
inline bool AskIDFAAccessAtTheBeginning() {
    return IsGenerallyEligible();
}
inline bool AskIDFAAccessAtLevel(int /*gameLevel*/) {
    return IsGenerallyEligible();
}

/// Asks in the way that the remote configuration chooses.
void ShowPrompt();
void RequestAccessDirectly();
inline void ShowiOSNativeCustomPrompt() {}
inline void RequestAccess(const std::function<void(bool)>& callback) {
    callback(true);
}
void ProcessPermission(bool granted);

// The answers of our own panel.
void UserAllowedIDFAPopUp();
void UserPostponedIDFAPopUp();

}  // namespace Vorlan::IDFAAccessController
