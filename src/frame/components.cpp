/*
 * Registers the component types in one place, so that templates can ask for them. Call it before
 * loading a template that uses one of them. A new component needs its header included here and its
 * type added to a list below.
 */
#include "frame/components.h"

#include "frame/animators/interface_animators.h"
#include "frame/animators/simple_rotator.h"
#include "frame/animators/transform_animators.h"
#include "frame/animators/uv_panners.h"
#include "frame/behaviours/bridge.h"
#include "frame/behaviours/car_restore_mini_game.h"
#include "frame/behaviours/destroyers.h"
#include "frame/behaviours/drag_to_rotate.h"
#include "frame/behaviours/keyboard_aids.h"
#include "frame/behaviours/markers.h"
#include "frame/behaviours/material_glow_vehicle.h"
#include "frame/behaviours/motions.h"
#include "frame/behaviours/wall_power.h"
#include "frame/localization.h"
#include "frame/notch_fix.h"
#include "frame/os_version_checker.h"
#include "frame/register_by_name.h"
#include "frame/scene_load_counter.h"
#include "frame/sound_manager.h"
#include "frame/tools/log_manager.h"
#include "frame/tools/rotator.h"

void RegisterFrameComponents() {
    using namespace MySDK;
    RegisterByName<SoundManager, SceneLoadCounter, LocalizationReplacer, Tools::Managers::LogManager>();
    RegisterByName<Mover, Rotator, Scaler, AnchorMover, TextBlinker, SimpleRotator, UVPanner, UVPannerPerformance>();
    // Two types are called Rotator. The one in the list above is MySDK's, found through the using
    // directive; this one goes by the explicit name "Tools.Rotator", which keeps them apart.
    RegisterComponent<Tools::Helpers::Rotator>("Tools.Rotator");
    RegisterByName<MaterialGlowVehicle, HoverEffect, RotatePropeller, RotatePropellers, FaceCamera, DragToRotate>();
    // Bulldozer and ClickCheck are empty classes, yet scenes may carry them, so their names must
    // stay known.
    RegisterByName<Bridge, wallPower, DestroyNow, GrassCutter, Shatter, CarRestoreMiniGame, Bulldozer, ClickCheck>();
    RegisterByName<ReceiveShadowControl, PenquinAnim, MoveObject, MoveCamera>();
    RegisterByName<Vorlan::NotchFix, OSVersionChecker>();
}
