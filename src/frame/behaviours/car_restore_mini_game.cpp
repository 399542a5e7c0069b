/*
 * Ties the scene change to the object's button, if it has one.
 */
#include "frame/behaviours/car_restore_mini_game.h"

#include "engine/ui/button.h"

void CarRestoreMiniGame::OnCreate() {
    if (auto* button = Self().Get<Button>()) button->onClick.Subscribe(this, &LoadMiniGame);
}
