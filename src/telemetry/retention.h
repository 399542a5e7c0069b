#pragma once

namespace Vorlan {

/// Logs how many days the player has had the game, at most once per day of the device's calendar.
void SendRetentionEvent();

}  // namespace Vorlan
