/*
 * Removes objects after a delay or on contact, and pushes bodies apart from their rest when
 * enabled.
 */
#include "frame/behaviours/destroyers.h"

#include "engine/physics/physics.h"

namespace {

constexpr float kLingerSeconds = 1;
constexpr std::string_view kGrassTag = "1";
constexpr float kShatterImpulse = 3;

}  // namespace

void DestroyNow::OnFirstFrame() {
    Self().Destroy(kLingerSeconds);
}

void GrassCutter::OnTriggerEnter(Collider& other) {
    Object& grass = other.Self();
    if (grass.tag != kGrassTag) return;
    // The puff takes its place from the grass, so it is spawned before the grass is destroyed.
    SpawnAt(_grassHitEffect, grass.Position()).Destroy(kLingerSeconds);
    grass.Destroy();
}

void Shatter::OnEnable() {
    for (Body* body : Self().AllInChildren<Body>()) body->AddForce(kForward * kShatterImpulse, ForceMode::Impulse);
}
