#include "race/scene.h"

#include "engine/prelude.h"

void BuildRaceScene() {
    // GM sets the level up before anything else has its first frame.
    for (const char* part : {"hub/sound_manager", "race/scene", "race/player", "hub/hud"}) Spawn(part);
    Spawn("hub/level_end_offer").Hide();
}
