// GM's stored counters, and the way from the race to a mini-game and back.

#include "frame/tag_manager.h"
#include "race/gm.h"
#include "race/level_progress.h"

namespace {

constexpr const char* kMiniGameCountKey = "MiniGameplayCount";
// The list of mini-games needs at least this many entries, since `at` throws past its end.
// `PlayMiniGame` does not reach entries beyond the third.
constexpr int kMiniGamesInTurn = 3;

}  // namespace

int GM::GetBattleStartCounter() {
    return Preferences::GetCount(battleStartCounterKEY);
}

void GM::SetBattleStartCounter(int count) {
    Preferences::SetInt(battleStartCounterKEY, count);
}

int GM::GetBattleCompleteCounter() {
    return Preferences::GetCount(battleCompleteCounterKEY);
}

void GM::SetBattleCompleteCounter(int count) {
    Preferences::SetInt(battleCompleteCounterKEY, count);
}

int GM::MiniGameplayCount() {
    return Preferences::GetCount(kMiniGameCountKey);
}

void GM::SetMiniGameplayCount(int count) {
    Preferences::SetInt(kMiniGameCountKey, count);
}

bool GM::IsMiniGameLevel() {
    const int level = LevelProgress::Index();
    const int modifier = TagManager::GetMiniGameModifier();
    // Index 0 is ruled out because it would divide evenly by anything, and a modifier of 0
    // switches mini-games off before it can be a divisor. A modifier of 4 picks the indices 4, 8,
    // 12 and so on.
    return level != 0 && modifier != 0 && level % modifier == 0;
}

void GM::PlayMiniGame() {
    // Reads the count before raising it: a stored 7 gives entry 1, and 8 is stored for the next
    // turn.
    Scenes::Load(MiniGameDataList.at(static_cast<std::size_t>(MiniGameplayCount() % kMiniGamesInTurn)).sceneName);
    SetMiniGameplayCount(MiniGameplayCount() + 1);
    IsPlayingMiniGame = true;
}

void GM::LoadJandorScene() {
    IsPlayingMiniGame = false;
    Scenes::Load(kSceneName);
}
