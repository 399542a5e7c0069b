#pragma once

#include "engine/prelude.h"

namespace ParkingJam::Scripts {

/// The barrier pole by the exit with its traffic light: it sinks, waits, and rises again, for as long as the scene.
class PoleMover : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override { Down(); }

private:
    void Down();
    void Up();

    float startPosy = 0;  ///< World heights.
    float EndPosY = 0;
    Ref<Object> trafficLight;
};

}  // namespace ParkingJam::Scripts
