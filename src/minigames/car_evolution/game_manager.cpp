/*
 * Carries a level from its start to a single ending and keeps the player's progress between
 * scenes. A win or a loss goes through GameManager, which records the first ending, raises its
 * event and hands a scene load or reload to UIManager. Progress in Preferences moves in two steps:
 * LevelManager advances the scene index and win count at the win itself, while LevelPrefabLoader
 * moves the level index only on OnNextLevelLoad. Initializer stores the scene counts that
 * LevelManager reads when it awakes.
 */
#include "minigames/car_evolution/game_manager.h"

#include "engine/storage/preferences.h"
#include "minigames/car_evolution/track.h"
#include "telemetry/data_sender.h"

namespace Game::Managers {
namespace {

constexpr int kReportedLevels = 5;

/// "101" of "car_evolution/levels/101".
std::string_view BaseName(std::string_view templateName) {
    // The view points into templateName's own characters, so it must not outlive them. A name
    // without a slash comes back whole.
    const auto slash = templateName.rfind('/');
    return slash == std::string_view::npos ? templateName : templateName.substr(slash + 1);
}

}  // namespace

void GameManager::Bind(Binder& settings) {
    Singleton::Bind(settings);
    settings.Value("_levelLoadDelay", _levelLoadDelay);
}

void GameManager::LevelStart() {
    Data_Sender::SendBattleStartData("transform_start_1");
    OnLevelStart.Raise();
}

void GameManager::LevelComplete() {
    if (ending != Ending::None) return;
    // Set before the event is raised, so that a listener which calls LevelComplete or LevelFail in
    // turn returns at once.
    ending = Ending::Won;
    OnLevelComplete.Raise();
    // The count is taken before it advances, so that the first win reports 1.
    Data_Sender::SendBattleCompleteData(LevelManager::GetLevelCount(), "transform_complete", kReportedLevels);
    const int index = LevelManager::Instance() ? LevelManager::Instance()->GetNextSceneIndex() : 0;
    if (const auto ui = UIManager::Instance()) {
        ui->LevelComplete(_levelLoadDelay, [index] { Scenes::Load(index); });
    }
}

void GameManager::LevelFail() {
    if (ending != Ending::None) return;
    ending = Ending::Lost;
    OnLevelFail.Raise();
    if (const auto ui = UIManager::Instance()) ui->LevelReloadTransition(_levelLoadDelay, [] { Scenes::Reload(); });
}

void LevelManager::OnAwake() {
    _totalSceneCount = Preferences::GetInt(Helpers::ConstUtils::TotalSceneCount, 3);
    _firstLevelSceneIndex = Preferences::GetInt(Helpers::ConstUtils::FirstLevelSceneIndex, 2);
}

int LevelManager::GetNextSceneIndex() {
    int scene = Preferences::GetInt(Helpers::ConstUtils::LastPlayedSceneIndex, 2);
    const int count = GetLevelCount();
    // Steps through the scenes and wraps to the first level: with 5 scenes and a first level at 2
    // it goes 2, 3, 4, 2. With the defaults of 3 and 2 it stays at 2.
    scene = scene < _totalSceneCount - 1 ? scene + 1 : _firstLevelSceneIndex;
    Preferences::SetInt(Helpers::ConstUtils::LastPlayedSceneIndex, scene);
    Preferences::SetInt(Helpers::ConstUtils::InGameLevelCount, count + 1);
    return scene;
}

int LevelManager::GetLevelCount() {
    return Preferences::GetInt(Helpers::ConstUtils::InGameLevelCount, 1);
}

void LevelPrefabLoader::Bind(Binder& settings) {
    Singleton::Bind(settings);
    settings.Required("_levelPrefabs", _levelPrefabs);
    // GetCurrentLevelPrefab may fall back on a random template, which needs at least one to pick
    // from.
    if (_levelPrefabs.empty()) throw std::runtime_error(Self().Describe() + ": \"_levelPrefabs\" names no level");
}

void LevelPrefabLoader::OnFirstFrame() {
    currentLevel = Preferences::GetInt(CarEvolution::kCurrentLevelKey);
    LoadLvlPrefab();
    if (const auto game = GameManager::Instance())
        game->OnNextLevelLoad.Subscribe(this, &LevelPrefabLoader::LoadNextLevel);
}

void LevelPrefabLoader::LoadLvlPrefab() {
    levelNo = Preferences::GetInt(CarEvolution::kCurrentLevelKey);
    // A level without cash must not pay what the last one collected.
    Cash::ResetCount();
    currentLvlPrefab = Spawn(LevelPrefabManager::Instance().GetCurrentLevelPrefab());
}

// Only stores the index; a template is created when a loader next runs LoadLvlPrefab. currentLevel
// is left as it is, so raising the event twice stores the same level. With six templates, 4 leads
// to 5, and 5 back to 0.
void LevelPrefabLoader::LoadNextLevel() {
    const bool more = currentLevel + 1 < static_cast<int>(_levelPrefabs.size());
    Preferences::SetInt(CarEvolution::kCurrentLevelKey, more ? currentLevel + 1 : 0);
    LogInfo(more ? "next" : "Reload");
}

LevelPrefabManager& LevelPrefabManager::Instance() {
    static LevelPrefabManager instance;
    return instance;
}

std::string LevelPrefabManager::GetCurrentLevelId() const {
    int index = Preferences::GetInt(CarEvolution::kCurrentLevelKey);
    const int count = static_cast<int>(levelIdList.size());
    if (index > count - 1 || index < 0) index = Random::Range(0, count);
    return levelIdList[static_cast<std::size_t>(index)];
}

// Needs a live LevelPrefabLoader. A stored index of 2 gives the id "103", which matches a template
// such as "car_evolution/levels/103".
std::string LevelPrefabManager::GetCurrentLevelPrefab() const {
    const std::string id = GetCurrentLevelId();
    const std::vector<std::string>& prefabs = LevelPrefabLoader::Instance()->LevelPrefabs();
    for (const std::string& prefab : prefabs) {
        if (BaseName(prefab) == id) return prefab;
    }
    return prefabs[static_cast<std::size_t>(Random::Range(0, static_cast<int>(prefabs.size())))];
}

void UIManager::LevelComplete(float delay, std::function<void()> onLoadScene) {
    Start(RaiseLevelComplete(delay, std::move(onLoadScene)));
}

// The call is taken by value, so that the routine still owns it after the wait.
Routine UIManager::RaiseLevelComplete(float delay, std::function<void()> onLoadScene) {
    co_await Seconds(delay);
    if (OnLevelComplete.HasListeners()) OnLevelComplete.Raise(onLoadScene);
}

void UIManager::LevelReloadTransition(float duration, const std::function<void()>& onTransitionComplete) const {
    if (OnLevelFail.HasListeners()) OnLevelFail.Raise(duration, onTransitionComplete);
}

void UIManager::FlashHurtScreen(float duration) const {
    if (OnHurt.HasListeners()) OnHurt.Raise(duration);
}

}  // namespace Game::Managers

namespace Game::Persistent {

void Initializer::Bind(Binder& settings) {
    settings.Value("_totalSceneCount", _totalSceneCount);
    settings.Value("_firstLevelSceneIndex", _firstLevelSceneIndex);
}

void Initializer::OnCreate() {
    using namespace Helpers::ConstUtils;
    Self().KeepAcrossScenes();
    Preferences::SetInt(TotalSceneCount, _totalSceneCount);
    Preferences::SetInt(FirstLevelSceneIndex, _firstLevelSceneIndex);
    // The flag is 0 until the first run stores 1, so a non-zero value means the game has been
    // started before.
    if (Preferences::GetInt(FirstTimePlaying) != 0) {
        Scenes::Load(Preferences::GetInt(LastPlayedSceneIndex, 2));
    } else {
        Preferences::SetInt(FirstTimePlaying, 1);
        Scenes::Load(static_cast<int>(Helpers::SceneIndex::SPLASH));
    }
}

}  // namespace Game::Persistent

namespace CarEvolution {

void LevelDetails::OnFirstFrame() {
    if (CarManager* car = FindComponent<CarManager>()) car->ActivateCar(kStartingModel);
}

}  // namespace CarEvolution
