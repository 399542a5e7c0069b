#include "minigames/restoration/level_complete_panel_diy.h"

#include "minigames/restoration/ui_manager_diy.h"

namespace DIYCar {

// Coins are stored the moment a paying button is pressed, so leaving during their flight loses none of them.
void levelCompletePanelDIY::HomeCallBack() {
    UiManagerDIY::HomeCallBack();
}

}  // namespace DIYCar
