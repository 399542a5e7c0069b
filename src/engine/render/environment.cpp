/*
 * Holds the one environment that scenes share, and fills environments and skies from data. The
 * shared one is reset in place when `Scenes::unloaded` fires, so a reference from `Current` stays
 * good while its values change. Both `Read` functions write over an object that already has
 * values.
 */
#include "engine/render/environment.h"

#include <limits>

#include "engine/core/scene.h"

namespace Engine {
namespace {

struct SceneEnvironment : Owner {
    SceneEnvironment() {
        Scenes::unloaded.Subscribe(this, [this] { value = {}; });
    }

    Environment value;
};

}  // namespace

// Going by the root keeps the thickest fog of the game clear around the player, and the thinnest still a haze.
float Environment::FogReach() const {
    constexpr float kReachAtDensityOne = 30;
    // The test on density keeps zero out of the division and negatives out of the root. At 0.04
    // the root is 0.2 and the reach 150. Infinity lets `std::min` in the other overload pick
    // `farClip`.
    return fog && fogDensity > 0 ? kReachAtDensityOne / std::sqrt(fogDensity) : std::numeric_limits<float>::infinity();
}

Environment& Environment::Current() {
    // Made at the first call, which is also when its subscription begins.
    static SceneEnvironment current;
    return current.value;
}

void Read(const Data& data, Sky& sky) {
    // What the file holds comes back through here, so it may itself be text that names another
    // file.
    if (data.IsText()) return Read(LoadData(data.As<std::string>()), sky);
    data.AllowOnly({"top", "horizon", "bottom", "glow", "stars"});
    sky.top = data.Get("top", sky.top);
    sky.horizon = data.Get("horizon", sky.horizon);
    sky.bottom = data.Get("bottom", sky.bottom);
    sky.glow = data.Get("glow", sky.glow);
    sky.stars = data.Get("stars", sky.stars);
}

void Read(const Data& data, Environment& environment) {
    if (data.IsText()) return Read(LoadData(data.As<std::string>()), environment);
    data.AllowOnly({"sunDirection", "sunColor", "ambientSky", "ambientGround", "sky", "fog", "fogColor", "fogDensity",
                    "shadowStrength", "shadowDistance"});
    environment.sunDirection = data.Get("sunDirection", environment.sunDirection);
    environment.sunColor = data.Get("sunColor", environment.sunColor);
    environment.ambientSky = data.Get("ambientSky", environment.ambientSky);
    environment.ambientGround = data.Get("ambientGround", environment.ambientGround);
    if (const Data sky = data["sky"]) environment.sky = sky.As<Sky>();
    environment.fog = data.Get("fog", environment.fog);
    environment.fogColor = data.Get("fogColor", environment.fogColor);
    environment.fogDensity = data.Get("fogDensity", environment.fogDensity);
    environment.shadowStrength = data.Get("shadowStrength", environment.shadowStrength);
    environment.shadowDistance = data.Get("shadowDistance", environment.shadowDistance);
}

}  // namespace Engine
