#pragma once

#include "engine/ui/ui.h"
#include "frame/singletons.h"

namespace CarAttack {

// The scene's layers. Debris meets nothing but the floor, which keeps hundreds of fragments cheap.
inline constexpr int kTownLayer = 0;
inline constexpr int kWallLayer = 8;
inline constexpr int kDebrisLayer = 9;
inline constexpr int kFloorLayer = 10;
inline constexpr int kCarLayer = 11;

enum class MatchState { Waiting, Running, Won, Lost };

/// A car's row on the leaderboards, which outlives the car.
struct Standing {
    std::string name;
    int level = 0;
    bool isPlayer = false;
};

/// The state of the match, and its tie to the voxel buildings.
class CarAttackManager : public Singleton::Singleton<CarAttackManager> {
public:
    Ref<Object> Player;
    std::vector<std::shared_ptr<const Standing>> standings;

    MatchState State() const { return state; }
    /// Ends the match, unless it has ended already. Answers whether this outcome holds.
    bool End(MatchState outcome);
    /// 0 once the player's car is gone.
    int PlayerLevel() const;

    void Bind(Binder& settings) override { settings.Link("Player", Player); }

private:
    void OnAwakeEvent() override;

    MatchState state = MatchState::Waiting;
};

/// The start screen, which is one big button.
class LevelStartCarBattle : public Component {
public:
    static inline Event<> OnLevelStart;

    void GameStart();

    void Bind(Binder& settings) override { settings.Link("startButton", startButton); }
    void OnCreate() override { startButton->onClick.Subscribe(this, &LevelStartCarBattle::GameStart); }

private:
    void DisableObj() const { Self().Hide(); }

    Ref<Button> startButton;
};

/// The countdown. Whoever is still driving at its end has won.
class TimerCarAttack : public Component {
public:
    static inline Event<> OnTimerEnd;

    float startTime = 20;  ///< Seconds.
    float currentTime = 0;
    bool isTimerRunning = false;

    void StartTimer();

    void Bind(Binder& settings) override;
    void OnEnable() override { LevelStartCarBattle::OnLevelStart.Subscribe(this, &TimerCarAttack::StartTimer); }
    void OnDisable() override { LevelStartCarBattle::OnLevelStart.Unsubscribe(this); }
    void OnFrame() override;

private:
    void ShowSeconds(int seconds) const;

    Ref<Text> timerText;
};

}  // namespace CarAttack
