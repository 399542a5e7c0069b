#pragma once

#include "engine/path/bezier_path.h"
#include "engine/render/environment.h"
#include "engine/ui/button.h"
#include "frame/singletons.h"
#include "race/mini_game_data.h"

class Leveldetails;
class Player;
class RacePathFollower;
class UnlockVehiclePopUp;

enum class GameMode { Normal, Event, NormalBot };

/// The manager of the race scene. Every level is a fresh load of that scene, which this sets up from the stored
/// progress; it then holds the flags that the racers and the hub go by.
class GM : public Singleton::Singleton<GM> {
public:
    static constexpr const char* kSceneName = "JandorScene";
    static constexpr int maxCap = 46;  ///< The highest part count.
    static constexpr const char* battleStartCounterKEY = "BattleStartCount";
    static constexpr const char* battleCompleteCounterKEY = "TotalBattleCompleted";
    /// The collection's vehicles in each set, first to last.
    static const std::vector<std::vector<int>> VehicleSetIdList;
    /// The first set that has the vehicle; 0 if none has.
    static int GetVehicleSet(int vehicleId);

    /// Starts the race.
    void StartIt();
    /// Shows the fail screen and reports the lost level.
    void ActivateLevelEndUi();
    void GameOver() { EndGame = true; }
    /// Hides what invites the player to start.
    void HideStartInterface();
    /// Thanks the player in place of the buttons that end a chase. Bound to `ctaButton`.
    void CtaPanel();

    bool IsRacing() const { return StartGame && !EndGame; }
    static bool IsBonusLevel();
    void PanelBonusResponse(bool success);

    // Every few levels may lead through a mini-game, which then comes back to the race.
    static inline bool IsPlayingMiniGame = false;
    static int MiniGameplayCount();
    static void SetMiniGameplayCount(int count);
    static bool IsMiniGameLevel();
    void PlayMiniGame();
    static void LoadJandorScene();

    static int GetBattleStartCounter();
    static void SetBattleStartCounter(int count);
    static int GetBattleCompleteCounter();
    static void SetBattleCompleteCounter(int count);

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

    GameMode gameMode = GameMode::Normal;
    bool StartGame = false;
    bool EndGame = false;
    bool FinishLineReached = false;  ///< By the player's racer.
    bool BotFirst = false;
    bool PlayerFirst = false;
    bool Fly = false;
    bool Float = false;
    int FloatType = 0;          ///< On water, 1 is boats and anything else boards.
    bool isMaxVehicle = false;  ///< The racer starts in the last vehicle of its set.
    int cameraSet = 0;          ///< 1 while the camera is straight behind the racer.
    int levelNo = 0;
    int SavedLevelNo = 0;
    float TotalDistance = 0;  ///< Progress through the race, 0 to 1.

    Ref<Object> currentLvlPrefab;
    Ref<BezierPath> Path;
    Ref<Player> player;
    Ref<RacePathFollower> pathFollower;
    Ref<Object> m_Bot;
    Ref<Player> bot;
    Ref<Object> _camera;
    Ref<UnlockVehiclePopUp> unlockVehiclePop;

    std::vector<std::string> LevelPrefabs;  ///< The ids of all level templates.
    std::vector<Jandor::Scripts::MiniGamePanel::MiniGameData> MiniGameDataList;
    Ref<Object> CTA, EndScene, PopUI, WelcomeUI, ButtonStart, StartUI;
    Ref<Button> ctaButton;
    Ref<Object> LevelCompleteUI, LevelCompleteUI_Event, LevelEndUi;

private:
    void ChooseMode();
    void ShowHubButtons();
    void SpawnBot();
    void ReportStart();

    void LoadLvlPrefab(bool isBonusLevel);
    void SetLevelDetails(Object& level);
    void SetCamera(const Leveldetails& details);
    void SetPathType(const Leveldetails& details);
    void SetSky(const Leveldetails& details);
    void SetFogColor(const Leveldetails& details);
    void SetBot(const Leveldetails& details);
    void InitVehicleSet(Leveldetails& details);
    void InitPath();

    /// No race has been started in this process yet.
    static inline bool isNewSession = true;

    std::string _unlockVehiclePopUpPrefab;
    std::string BotPrefab;
    Ref<Object> BotTransform;
    /// Each is a sky with the light that goes with it.
    Data normalSkyMat, nightSkyMat, orangeSkyMat, GreenSkyMat, SkyGreenSkyMat, SkyBlueMat, SkyGradient;
    Color coloDay, coloNight, colorYellowDay, ColorGreenEvening;
};
