#pragma once

#include "engine/prelude.h"

/// Keeps a vehicle part on one of the rider's joints, as a skate stays on its foot. Without a rider it stays put.
class WornOn : public Component {
public:
    void Bind(Binder& settings) override { settings.Required("joint", jointName); }
    void OnEnable() override { joint = Self().Root().Find("PlayerChar/" + jointName); }
    void OnLateFrame() override {
        if (!joint) return;
        Self().SetPosition(joint->Position());
        Self().SetRotation(joint->Rotation());
    }

private:
    std::string jointName;
    Ref<Object> joint;
};
