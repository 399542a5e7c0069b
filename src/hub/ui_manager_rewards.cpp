// The hub's buttons to the season pass, the wheel and the jigsaw.

#include "frame/constants.h"
#include "frame/sound_manager.h"
#include "hub/jigsaw/panel_jigsaw.h"
#include "hub/ui_manager.h"

void UIManager::BindRewardButtons() {
    btnSpinWheel->onClick.Subscribe(this, &UIManager::OpenSpinWheel);
    btnSeasonPass->onClick.Subscribe(this, &UIManager::OpenSeasonPass);
    // The sound belongs to the tap and not to OpenJigsaw, so the panel that opens by itself at the
    // start does not play it.
    btnJigsaw->onClick.Subscribe(this, [this] {
        SoundManager::Play(&SoundManager::jigsawSFX);
        OpenJigsaw();
    });
}

void UIManager::OpenRewardPanelsAtStart() {
    const bool returning = Preferences::GetInt(Constants::SessionCounter) > 1;
    if (returning && shouldPopUpJigsaw && PanelJigsaw::GetCurrentProductId()) {
        // The flag is static and outlives the scene, so later loads of the hub in the same process
        // do not open the panel again.
        shouldPopUpJigsaw = false;
        OpenJigsaw();
    }
    PanelJigsaw::onClaimJigsaw.Subscribe(this, &UIManager::CheckJigsawButton);
}

// Runs after a claim. While there is still a current product the button stays; otherwise it goes,
// and the automatic opening is turned off with it.
void UIManager::CheckJigsawButton() {
    if (PanelJigsaw::GetCurrentProductId()) return;
    shouldPopUpJigsaw = false;
    btnJigsaw->Self().Hide();
}

void UIManager::OpenSpinWheel() {
    SoundManager::Play(&SoundManager::spinWheelSFX);
    Spawn(spinWheelPrefab, &Self());
}

void UIManager::OpenJigsaw() {
    Spawn(jigsawPrefab, &Self());
}

void UIManager::OpenSeasonPass() {
    Spawn(seasonPassPrefab, &Self());
}
