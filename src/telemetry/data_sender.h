#pragma once

#include <string>

/// What the mini-games report of their starts and wins.
namespace Data_Sender {

/// The milestone the first time, and "BattlePlay" every time.
void SendBattleStartData(const std::string& battleStartEventName);
/// The milestone NAME_COUNT, once, for counts up to `limit`.
void SendBattleCompleteData(int battleCompleteCount, const std::string& battleCompleteEventName, int limit);
void SendBattleStartEventFirebase();

}  // namespace Data_Sender
