#pragma once

#include <algorithm>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Engine {

class Data;

/// The gradient behind everything.
struct Sky {
    Color top = Color::Hex(0x3d9bff);
    Color horizon = Color::Hex(0xa5e0ff);
    Color bottom = Color::Hex(0xd4f0ff);  ///< Below the horizon, where there is no fog.
    Color glow = Color::Hex(0x4a3c1c);    ///< Added around the sun.
    float stars = 0;                      ///< Their brightness, from 0 to 1.
};

/// The light and the air of a scene.
struct Environment {
    Vec3 sunDirection{0.44f, -0.74f, 0.51f};  ///< The way its light travels.
    Color sunColor{0.39f, 0.33f, 0.19f};
    Color ambientSky{0.66f, 0.71f, 0.85f};     ///< On faces that look up.
    Color ambientGround{0.72f, 0.66f, 0.76f};  ///< On faces that look down.
    Sky sky;

    bool fog = true;
    Color fogColor = Color::Hex(0xd4f0ff);
    float fogDensity = 0.02f;

    float shadowStrength = 1;   ///< The share of the sun that a shadow takes away; 0 draws none.
    float shadowDistance = 24;  ///< How far from the camera shadows reach. The nearer, the sharper.

    /// The distance at which fog hides everything: 212 at density 0.02, 75 at 0.16, and endless without fog.
    float FogReach() const;
    /// The same for a lens that sees as far as `farClip`: with fog, never beyond what it sees.
    float FogReach(float farClip) const { return fog ? std::min(FogReach(), farClip) : FogReach(); }

    /// The scene's own, to read or change. Every scene starts with the defaults.
    static Environment& Current();
};

/// Both take fields or the name of a file that has them, and leave what is not given as it is.
void Read(const Data& data, Sky& sky);
void Read(const Data& data, Environment& environment);

}  // namespace Engine
