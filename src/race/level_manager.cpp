/*
 * Loads the race scene or the scene at the stored index, and counts and reports launches that come
 * through `ChooseScene`; the other loaders count nothing.
 */
#include "race/level_manager.h"

#include "race/gm.h"
#include "race/level_progress.h"
#include "telemetry/firebase_manager.h"

void LevelManager::ChooseScene() {
    constexpr int kNumberedStarts = 10;

    LoadGameScene();
    const int count = GM::GetBattleStartCounter() + 1;
    GM::SetBattleStartCounter(count);
    const auto& analytics = Vorlan::FirebaseManager::GetInstance();
    // The third launch logs "BattleStart_3" and "AllBattleStart"; from the eleventh on, only the
    // latter is logged.
    if (count <= kNumberedStarts) analytics.LogAnalyticsEvent("BattleStart_" + std::to_string(count));
    analytics.LogAnalyticsEvent("AllBattleStart");
}

void LevelManager::LoadGameScene() {
    Scenes::Load(GM::kSceneName);
}

void LevelManager::LoadLastScene() {
    Scenes::Load(Preferences::GetIndex(LevelProgress::kIndexKey, Scenes::List().size()));
}

int LevelManager::LoadLevelCount() {
    return LevelProgress::Index();
}
