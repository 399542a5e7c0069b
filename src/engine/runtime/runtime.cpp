/*
 * Registers the engine's components and runs the frame in a fixed order: time and input, first
 * frames, physics steps, the frame and late-frame hooks with their tweens, audio, then
 * destructions and scene loading. Start has to come before templates use the components. The pause
 * flag is the one piece of state held here, and while it is set Step does nothing at all.
 */
#include "engine/runtime/runtime.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/camera_rig/camera_brain.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/effects/particle_system.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/paint/components.h"
#include "engine/path/bezier_path.h"
#include "engine/physics/physics.h"
#include "engine/render/components.h"
#include "engine/shapes/shapes.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/interface.h"
#include "engine/video/video_player.h"

namespace Engine::Runtime {
namespace {

bool applicationPaused = false;

}  // namespace

void Start() {
    RegisterNavigationComponents();
    RegisterPaintComponents();
    RegisterRenderComponents();
    RegisterEffectComponents();
    Physics::RegisterComponents();
    RegisterAudioComponents();
    RegisterAnimationComponents();
    RegisterPathComponents();
    RegisterShapeComponents();
    Ui::RegisterComponents();
    RegisterVideoComponents();
    RegisterCameraRigComponents();
}

bool Step(float realSeconds) {
    if (applicationPaused) return false;
    World& world = World::Get();

    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    Ui::HandlePointer();
    Scheduler::RunPosted();

    world.RunFirstFrames();

    // Runs as many times as the time that has passed calls for, perhaps not at all. The hook and
    // the fixed tweens come before Physics::Step, so what they change counts in that same step.
    while (Time::NextPhysicsStep()) {
        Physics::BeginStep();
        world.Run(FrameHook::PhysicsStep);
        // Undoes the time scale to get unscaled time: a delta of 0.02 at scale 0.5 is 0.04. At
        // scale 0 it passes 0 rather than dividing.
        Tweens::Advance(UpdateType::Fixed, Time::Delta(), Time::Scale() > 0 ? Time::Delta() / Time::Scale() : 0);
        Physics::Step(Time::Delta());
    }
    Physics::Interpolate(Time::StepFraction());

    world.Run(FrameHook::Frame);

    Scheduler::Advance();
    Tweens::Advance(UpdateType::Normal, Time::Delta(), Time::UnscaledDelta());

    world.Run(FrameHook::LateFrame);
    Tweens::Advance(UpdateType::Late, Time::Delta(), Time::UnscaledDelta());

    Audio::Advance();

    // Waits until the hooks and tweens of the frame are over, and comes before a scene load.
    world.RunDestructions();
    const bool sceneLoaded = Scenes::RunRequestedLoad();

    Preferences::Save();
    return sceneLoaded;
}

void SetPaused(bool paused) {
    // Setting the same state again does nothing, so components hear of changes alone.
    if (std::exchange(applicationPaused, paused) == paused) return;
    if (paused) {
        Input::ReleaseAll();
        Ui::CancelPress();
    }
    Audio::SetPaused(paused);
    World::Get().NotifyAll([paused](Component& component) { component.OnPause(paused); });
    Preferences::Flush();
}

bool IsPaused() {
    return applicationPaused;
}

// Components hear of the end while all of them still exist. The flush follows their destruction,
// so that preferences set in either step are included, and the audio device closes last.
void Quit() {
    World::Get().NotifyAll([](Component& component) { component.OnQuit(); });
    World::Get().DestroyEverything();
    Preferences::Flush();
    Audio::CloseDevice();
}

}  // namespace Engine::Runtime
