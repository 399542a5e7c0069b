/*
 * Computes easing curves and reads them by name. Only the slow-start form of each curve is written
 * out; Eased mirrors it for the other two. Both Eased and Read rely on the enum running through
 * the curves in table order, with three forms for each after Linear.
 */
#include "engine/tween/ease.h"

#include <array>

#include "engine/core/data.h"

namespace Engine {
namespace {

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // Goes a tenth beyond.
    // Dips below 0 first, to about -0.1 near t = 0.42.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Expo(float t) {
    // Gives about 0.001 at t = 0, not 0; Eased answers the ends itself.
    return std::exp2(10 * (t - 1));
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Arcs of one parabola, each half as long as the next; the last is cut off at its top.
float Bounce(float t) {
    // Counted back from the end, the arcs have their tops at 0, 1.5, 2.25 and 2.625. At t = 0.5
    // this is 1.375, in the arc around 1.5 with half width 0.5, and the result is 0.25 - 0.0156 =
    // 0.234.
    const float beforeEnd = (1 - t) * 2.75f;
    float top = 0;
    float halfWidth = 1;
    while (beforeEnd > top + halfWidth && halfWidth > 0.125f) {
        top += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - (beforeEnd - top) * (beforeEnd - top);
}

struct Curve {
    std::string_view name;
    float (*easeIn)(float);
};

// Both in the order of `Ease`.
constexpr std::array<std::string_view, 3> kForms{"in", "out", "inOut"};
constexpr std::array<Curve, 10> kCurves{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", Expo},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", Back},
    {"Elastic", Elastic},
    {"Bounce", Bounce},
}};

}  // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutBack is 23, so the index is 22: 22 / 3 picks curve 7, Back, and 22 % 3 picks form 1,
    // "out".
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto easeIn = kCurves[index / kForms.size()].easeIn;
    const std::string_view form = kForms[index % kForms.size()];
    if (form == "in") return easeIn(t);
    if (form == "out") return 1 - easeIn(1 - t);
    // Two half-sized copies meet at 0.5. For Quad, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

void Read(const Data& data, Ease& ease) {
    const auto text = data.As<std::string>();
    ease = Ease::Linear;
    if (text == "linear") return;
    for (const Curve& curve : kCurves) {
        for (const std::string_view form : kForms) {
            // Counts along with the loops, so a new curve must be added at the same place in the
            // enum and in the table.
            ease = static_cast<Ease>(static_cast<int>(ease) + 1);
            if (text == std::string(form).append(curve.name)) return;
        }
    }
    data.Fail("\"" + text + "\" is not an ease");
}

}  // namespace Engine
