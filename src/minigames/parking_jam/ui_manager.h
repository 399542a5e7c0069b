#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

namespace ParkingJam::Scripts {

/// The car park's buttons, and the switch from play to the level-complete panel.
class UiManager : public Component {
public:
    static constexpr auto kHubScene = "JandorScene";
    static constexpr auto kParkingScene = "Level1";

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The park is empty: a fanfare, then the panel.
    void OnLevelComplete();
    /// Puts the panel up in place of the play buttons.
    void GameEnd();
    /// For a menu screen.
    static void StartGame();

private:
    void Skip();
    void Home();

    Ref<Button> restartButtonInGame, homeButtonInGame;
    Ref<Button> restartButtonMenu, homeButtonMenu;  ///< On a menu, when there is one.
    Ref<Object> levelCompleteParent;
    Ref<Object> startHint;  ///< How to play, shown until the first touch.
    bool isMainMenu = false;
};

/// The menu's quit button. A free function, since every component already has an `OnQuit` for the application's end.
namespace UiMenu {
void OnQuit();
}  // namespace UiMenu

}  // namespace ParkingJam::Scripts
