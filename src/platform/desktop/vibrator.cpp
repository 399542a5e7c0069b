/*
 * Logs the vibration calls and ignores the result of Record, so a call set to fail differs only in
 * its log line.
 */
#include "platform/vibrator.h"

#include <fmt/format.h>

#include "platform/desktop/stand_in.h"

namespace Platform::Vibrator {

constexpr std::string_view kService = "vibration";

void Initialize() {
    StandIn::Record(kService, "initialize");
}

void Vibrate(int milliseconds) {
    StandIn::Record(kService, "vibrate", {{"milliseconds", milliseconds}});
}

void VibratePattern(std::span<const int> milliseconds) {
    // Joined into one text parameter: 100, 50 and 200 become "100,50,200", and an empty span
    // becomes an empty text.
    StandIn::Record(kService, "pattern", {{"milliseconds", fmt::to_string(fmt::join(milliseconds, ","))}});
}

void VibrateDefault() {
    StandIn::Record(kService, "default");
}

void Cancel() {
    StandIn::Record(kService, "cancel");
}

}  // namespace Platform::Vibrator
