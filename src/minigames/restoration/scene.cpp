/*
 * Registers the restoration's components under the string names that identify them, and spawns the
 * two templates that make up its scene and its screen.
 */
#include "minigames/restoration/scene.h"

#include "minigames/restoration/game_manager_diy.h"
#include "minigames/restoration/level_complete_panel_diy.h"
#include "minigames/restoration/level_details_diy.h"
#include "minigames/restoration/paint_controller.h"
#include "minigames/restoration/sound_manager_diy_restore.h"
#include "minigames/restoration/ui_manager_diy.h"

namespace DIYCar {

void RegisterComponents() {
    // The name is a separate string, so renaming the class does not change it.
    RegisterComponent<GameManagerDIY>("DIYCar.GameManagerDIY");
    RegisterComponent<PaintController>("DIYCar.PaintController");
    RegisterComponent<UiManagerDIY>("DIYCar.UiManagerDIY");
    RegisterComponent<levelCompletePanelDIY>("DIYCar.levelCompletePanelDIY");
    RegisterComponent<levelDetailsDIY>("DIYCar.levelDetailsDIY");
    // Has no "DIYCar." prefix because this class is declared outside that namespace.
    RegisterComponent<SoundManagerDiyRestore>("SoundManagerDiyRestore");
}

void BuildScene() {
    Spawn("restoration/scene");
    Spawn("restoration/ui/screen");
}

}  // namespace DIYCar
