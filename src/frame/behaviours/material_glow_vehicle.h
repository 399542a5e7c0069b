#pragma once

#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"

/// Blinks or pulses a vehicle's lights. They reach 60 times the first light's emission, so give that a faint one.
class MaterialGlowVehicle : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override { Start(Glow()); }

    std::vector<Ref<MeshRenderer>> lightObject;
    float lightDelayFastGlow = 0.15f;   ///< Seconds bright, and seconds dark.
    float lightDelaySlowGlow = 0.025f;  ///< Seconds for each step of intensity.
    bool fastGlow = false;
    bool slowGlow = true;

private:
    Routine Glow();
    Routine Ramp(int from, int to);
    void SetIntensity(int intensity) const;

    Color emissionColor = kBlack;
};

namespace ParkingJam::Scripts {
using ::MaterialGlowVehicle;
}  // namespace ParkingJam::Scripts
