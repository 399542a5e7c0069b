#pragma once

namespace Engine {

class Data;

/// How a tween spends its time. Each curve comes as three: slow at the start, at the end, and at both.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The share of the way that is covered at share `t` of the time. Exactly 0 and 1 at the ends; may overshoot between.
float Eased(Ease ease, float t);

/// By its name, starting in lower case: "linear", "outBack", "inOutSine".
void Read(const Data& data, Ease& ease);

}  // namespace Engine
