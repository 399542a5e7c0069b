#pragma once

#include "race/racer/player.h"

/// Keeps a vehicle part on one of the rider's joints, as a skate stays on its foot. Without a rider it stays put.
class WornOn : public Component {
public:
    void Bind(Binder& settings) override { settings.Required("joint", jointName); }
    void OnEnable() override {
        if (const auto* racer = Self().GetInParent<Player>()) joint = racer->PlayerChar->Find(jointName);
    }
    void OnLateFrame() override {
        if (!joint) return;
        Self().SetPosition(joint->Position());
        Self().SetRotation(joint->Rotation());
    }

private:
    std::string jointName;
    Ref<Object> joint;
};
