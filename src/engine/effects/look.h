#pragma once

#include <vector>

#include "engine/core/binder.h"
#include "engine/math/curve.h"
#include "engine/render/material.h"

namespace Engine {

/// How an effect is painted, and how that changes through a particle's life or along a ribbon, from 0 to 1.
struct EffectLook {
    Color color = kWhite;
    Curve tint{Vec4(1)};   ///< Multiplies the colour; see `Gradient`.
    Curve alpha{Vec4(1)};  ///< Multiplies its opacity.
    Curve size{Vec4(1)};
    Material material{
        .repeat = false, .blend = Blend::Alpha, .unlit = true, .twoSided = true, .receivesShadows = false};

    /// `base` as it shows at `t`.
    Color ColorAt(Color base, float t) const;
    void Bind(Binder& settings);
};

/// Colours spread evenly from 0 to 1. At least one.
Curve Gradient(const std::vector<Color>& colors);

}  // namespace Engine
