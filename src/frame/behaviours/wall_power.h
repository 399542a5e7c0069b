#pragma once

#include "engine/prelude.h"

/// The parts that a race wall gives or takes, and the label that says so.
class wallPower : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

    int wallPowerValue = 4;
    Ref<Object> text;
};
