/*
 * Numbers each win within its own kind, tournament or ordinary, and reports the early ones by
 * number. A general analytics event follows every win.
 */
#include "race/battle_reports.h"

#include "engine/storage/preferences.h"
#include "race/gm.h"
#include "telemetry/firebase_manager.h"
#include "telemetry/user_stats.h"

namespace {

// Each limit is inclusive: tournament win 7 is past 6 but within 20, so only analytics hears of
// it.
void Report(const std::string& prefix, int number, int lastForServer, int lastForAnalytics) {
    const std::string name = prefix + std::to_string(number);
    if (number <= lastForServer) Vorlan::UserStats::GetInstance().SendMilestoneOnce(name);
    if (number <= lastForAnalytics) Vorlan::FirebaseManager::GetInstance().LogAnalyticsEvent(name);
}

}  // namespace

void SendBattleCompleteEvents(bool tournament) {
    if (tournament) {
        constexpr const char* kNextNumberKey = "TournamentBattleCompleteCount";
        // Holds the number of the coming win, not of wins so far, hence the default of 1.
        const int number = Preferences::GetCount(kNextNumberKey, 1);
        Preferences::SetInt(kNextNumberKey, number + 1);
        Report("tournament_complete_", number, 6, 20);
    } else {
        GM::SetBattleCompleteCounter(GM::GetBattleCompleteCounter() + 1);
        Report("battle_complete_", GM::GetBattleCompleteCounter(), 20, 30);
    }
    Vorlan::FirebaseManager::GetInstance().LogAnalyticsEvent("AllBattleCompleted");
}
