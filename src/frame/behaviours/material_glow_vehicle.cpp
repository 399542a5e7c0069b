/*
 * Drives the lights with one coroutine that multiplies a base colour by a changing intensity. The
 * base is read from the first light before any intensity is set, and every light then takes that
 * colour.
 */
#include "frame/behaviours/material_glow_vehicle.h"

namespace {

constexpr int kMinIntensity = 0;
constexpr int kMaxIntensity = 60;

}  // namespace

void MaterialGlowVehicle::Bind(Binder& settings) {
    settings.Links("lightObject", lightObject);
    settings.Value("lightDelayFastGlow", lightDelayFastGlow);
    settings.Value("lightDelaySlowGlow", lightDelaySlowGlow);
    settings.Value("fastGlow", fastGlow);
    settings.Value("slowGlow", slowGlow);
}

Routine MaterialGlowVehicle::Glow() {
    if (lightObject.empty()) throw ContentError("lightObject holds no light");
    emissionColor = lightObject.front()->material->emission;
    // While fastGlow holds, the slow pulse below waits. A cleared flag is noticed only at the end
    // of a cycle, and once both loops have ended the routine is over.
    while (fastGlow) {
        co_await Seconds(lightDelayFastGlow);
        SetIntensity(kMaxIntensity);
        co_await Seconds(lightDelayFastGlow);
        SetIntensity(kMinIntensity);
    }
    while (slowGlow) {
        co_await Ramp(kMaxIntensity, kMinIntensity);
        co_await Ramp(kMinIntensity, kMaxIntensity);
    }
}

Routine MaterialGlowVehicle::Ramp(int from, int to) {
    const int step = to > from ? 1 : -1;
    // Both ends are included: from 0 to 60 takes 61 steps, about 1.5 seconds at the default delay.
    for (int i = from; i != to + step; i += step) {
        co_await Seconds(lightDelaySlowGlow);
        SetIntensity(i);
    }
}

void MaterialGlowVehicle::SetIntensity(int intensity) const {
    for (MeshRenderer* light : lightObject) {
        if (light) light->OwnMaterial().emission = (emissionColor * static_cast<float>(intensity)).WithAlpha(0);
    }
}
