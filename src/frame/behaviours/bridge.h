#pragma once

#include "engine/prelude.h"

/// A floor button, its object's first child, that lowers a bridge or swings a gate open when the player drives over it.
class Bridge : public Component {
public:
    void Bind(Binder& settings) override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool IsGate = false;
    Ref<Object> Bridge_Collider;  ///< What stops a racer who missed the button.
    Ref<Object> Bridges;
    Ref<Object> gate1;
    Ref<Object> gate2;
};
