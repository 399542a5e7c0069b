#pragma once

#include "engine/prelude.h"

/// The way from the hub to the restoration game. On a button, it answers that button's click.
class CarRestoreMiniGame : public Component {
public:
    void OnCreate() override;
    static void LoadMiniGame() { Scenes::Load("Restore_Jandor"); }
};
