#pragma once

#include "engine/prelude.h"

/// The home button of the two car games. It sits on the button itself.
class CrossBTN : public Component {
public:
    enum class CarCategory { Evolution, Demotion };

    void LoadMainScene();

    void Bind(Binder& settings) override;
    void OnCreate() override;

private:
    CarCategory carCategory = CarCategory::Evolution;
};
