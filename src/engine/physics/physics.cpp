/*
 * Thin entry points that pass calls from game code and the frame loop on to the shared `Space`.
 */
#include "engine/physics/physics.h"

#include "engine/core/template.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/simulation/space.h"

namespace Engine::Physics {

using Simulation::Space;

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // `Space` is told which layers meet, the opposite of what is asked here.
    Space::Get().SetLayersMeet(layerA, layerB, !ignore);
}

void RegisterComponents() {
    RegisterComponent<Collider>("collider");
    RegisterComponent<Body>("body");
    RegisterComponent<HingeJoint>("hinge");
}

void BeginStep() {
    // A fraction of 1 means the end of the last step, with no blending.
    Space::Get().ShowPoses(1);
}

void Step(float seconds) {
    Space::Get().Step(seconds);
}

void Interpolate(float fraction) {
    Space::Get().ShowPoses(fraction);
}

}  // namespace Engine::Physics
