/*
 * Reports battle starts and wins: milestones go through UserStats, and the plain start event goes
 * through FirebaseManager.
 */
#include "telemetry/data_sender.h"

#include "telemetry/firebase_manager.h"
#include "telemetry/user_stats.h"

namespace Data_Sender {

void SendBattleStartData(const std::string& battleStartEventName) {
    Vorlan::UserStats::GetInstance().SendMilestoneOnce(battleStartEventName);
    SendBattleStartEventFirebase();
}

void SendBattleCompleteData(int battleCompleteCount, const std::string& battleCompleteEventName, int limit) {
    // The limit itself still counts: with a limit of 3, the third win sends the name with "_3"
    // added, and the fourth sends nothing.
    if (battleCompleteCount > limit) return;
    Vorlan::UserStats::GetInstance().SendMilestoneOnce(battleCompleteEventName + "_" +
                                                       std::to_string(battleCompleteCount));
}

void SendBattleStartEventFirebase() {
    Vorlan::FirebaseManager::GetInstance().LogAnalyticsEvent("BattlePlay");
}

}  // namespace Data_Sender
