#pragma once

#include "engine/physics/collider.h"
#include "race/racer/player.h"

/// A wider trigger below a pickup, which pulls the pickup into a racer that passes near.
class Attractor : public Component {
public:
    void OnCreate() override { Self().Require<Collider>().SetEnabled(true); }
    void OnTriggerEnter(Collider& other) override {
        if (other.Self().tag != "Player") return;
        Tweens::Move(Self().Parent(), other.Self().GetInParent<Player>()->Target->Position(), 0.05f);
    }
};
