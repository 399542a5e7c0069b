#include "frame/components.h"

#include "frame/scene_load_counter.h"
#include "frame/sound_manager.h"
#include "frame/tools/log_manager.h"
#include "frame/tools/rotator.h"

void RegisterFrameComponents() {
    RegisterComponent<SoundManager>("SoundManager");
    RegisterComponent<SceneLoadCounter>("SceneLoadCounter");
    RegisterComponent<Tools::Managers::LogManager>("LogManager");
    RegisterComponent<Tools::Helpers::Rotator>("Tools.Rotator");
}
