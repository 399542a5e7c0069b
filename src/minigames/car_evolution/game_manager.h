#pragma once

#include "frame/singletons.h"

namespace Game::Managers {

/// The level's flow. Every other part of the game listens to its four events, which belong to this instance: a
/// reloaded scene starts with a new manager and no listeners.
class GameManager : public Tools::Helpers::Singleton<GameManager> {
public:
    enum class Ending { None, Won, Lost };

    Event<> OnLevelStart, OnLevelComplete, OnLevelFail, OnNextLevelLoad;

    void LevelStart();
    /// The first of a won and a lost ending holds: a level ends once.
    void LevelComplete();
    void LevelFail();
    void NextLevelLoad() { OnNextLevelLoad.Raise(); }
    Ending Outcome() const { return ending; }

    void Bind(Binder& settings) override;

private:
    float _levelLoadDelay = 1;  ///< Seconds, handed to the interface relays.
    Ending ending = Ending::None;
};

/// Counts the won levels and picks the scene that a start-up would come back to.
class LevelManager : public Tools::Helpers::Singleton<LevelManager> {
public:
    /// Advances the counters and answers the scene to come back to.
    int GetNextSceneIndex();
    static int GetLevelCount();

protected:
    void OnAwake() override;

private:
    int _totalSceneCount = 3;
    int _firstLevelSceneIndex = 2;
};

/// Creates this level's template and moves the stored level on when a won level is left.
class LevelPrefabLoader : public Tools::Helpers::Singleton<LevelPrefabLoader> {
public:
    const std::vector<std::string>& LevelPrefabs() const { return _levelPrefabs; }
    void LoadLvlPrefab();
    void LoadNextLevel();

    Ref<Object> currentLvlPrefab;
    int levelNo = 0;
    int currentLevel = 0;

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

private:
    std::vector<std::string> _levelPrefabs;  ///< Template names; a level is found by the last part of its name.
};

/// Which level id the stored level stands for. One for the whole process.
class LevelPrefabManager {
public:
    static LevelPrefabManager& Instance();

    const std::vector<std::string> levelIdList{"101", "102", "103", "104", "105", "106"};

    std::string GetCurrentLevelId() const;
    /// The template named for the current id, or else any of the loader's.
    std::string GetCurrentLevelPrefab() const;
};

/// Relays for the interface: nothing listens to them, so they do nothing further.
class UIManager : public Tools::Helpers::Singleton<UIManager> {
public:
    Event<float> OnHurt;
    Event<std::function<void()>> OnLevelComplete;
    Event<float, std::function<void()>> OnLevelFail;

    void LevelComplete(float delay, std::function<void()> onLoadScene);
    void LevelReloadTransition(float duration, const std::function<void()>& onTransitionComplete) const;
    void FlashHurtScreen(float duration) const;

private:
    Routine RaiseLevelComplete(float delay, std::function<void()> onLoadScene);
};

}  // namespace Game::Managers

namespace Game::Helpers {

enum class SceneIndex { LOADING = 0, SPLASH = 1, GAME = 2 };

/// Key names of the car-evolution game.
namespace ConstUtils {
inline constexpr const char* TotalSceneCount = "TotalSceneCount";
inline constexpr const char* FirstLevelSceneIndex = "FirstLevelSceneIndex";
inline constexpr const char* FirstTimePlaying = "FirstTimePlaying";
inline constexpr const char* LastPlayedSceneIndex = "LastPlayedSceneIndex";
inline constexpr const char* InGameLevelCount = "InGameLevelCount";
inline constexpr float KeyboardTiltThreshold = 0.1f;
}  // namespace ConstUtils

}  // namespace Game::Helpers

namespace Game::Persistent {

/// A start-up scene's router: the first run goes to the hub, later ones to the scene last played.
class Initializer : public Component {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;

private:
    int _totalSceneCount = 3;
    int _firstLevelSceneIndex = 2;
};

}  // namespace Game::Persistent

namespace CarEvolution {

/// Marks a level template: the car starts every level as the wreck, model 6 of the scene's car manager.
class LevelDetails : public Component {
public:
    static constexpr int kStartingModel = 6;
    void OnFirstFrame() override;
};

/// The stored keys that the level's pickups and panels share.
inline constexpr const char* kCoinCountKey = "CoinCount_Level";
inline constexpr const char* kCurrentLevelKey = "current_level";

}  // namespace CarEvolution
