#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

namespace IdleShooter {

/// The brawl's screens: the invitation, the countdown and counters in play, and the game-over panel.
class UIManagerIdle : public Component {
public:
    /// The last one made.
    static inline Ref<UIManagerIdle> instance;

    Ref<Object> canvas, mainMenu, gameplay, gameOverPanel, panelWin, panelLose;
    Ref<Text> timerText;
    /// Labels that a game-over panel may carry; the match keeps no best and shows no score.
    Ref<Text> finalScoreText, finalBestText;
    float timeRemaining = 35;  ///< Seconds.
    float defFontSize = 0;
    Ref<Object> timeUpText;
    Ref<Button> btnCross, btnContinue, btnPgBoard;
    Ref<Object> KillCountObj;
    int killCount = 0;
    int killsforLevelUp = 0;
    Ref<Text> txtKillCount;
    Ref<Image> zombieCountImg;
    Ref<Object> keyFlyEndPosTr;
    Ref<Text> txtKeyCount;
    int Score = 0;

    void StartGame();
    /// Stores a chest-board key at once, then flies its icon to the counter.
    void CollectKey();
    void OpenPgBoard();
    void UpdateKeyCount() const;
    void ShowGameOver(bool won);

    void Bind(Binder& settings) override;
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    void ShowSeconds();
};

}  // namespace IdleShooter
