#pragma once

#include "engine/physics/collider.h"
#include "frame/animators/transform_animators.h"

/// Wakes a moving obstacle when a racer comes near.
class PlayerDetector : public Component {
public:
    void Bind(Binder& settings) override { settings.OptionalLink("Mover", Mover); }
    void OnTriggerEnter(Collider& other) override {
        if (other.Self().tag == "Player" && Mover) Mover->SetEnabled(true);
    }

private:
    Ref<MySDK::Mover> Mover;
};
