/*
 * Interpolates with one cubic Hermite piece between each pair of keys. The constructor works out a
 * slope for every key, and At finds the piece by binary search. A single key gets no slopes, and
 * At returns before it would read them.
 */
#include "engine/math/curve.h"

namespace Engine {

Curve::Curve(std::vector<Key> timedValues, bool loops) : keys(std::move(timedValues)) {
    if (keys.size() < 2) return;
    const std::size_t last = keys.size() - 1;
    const auto secant = [&](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / std::max(keys[i + 1].time - keys[i].time, 1e-5f);
    };
    for (std::size_t i = 0; i <= last; ++i) {
        // In a loop both end keys use the last and the first secant, so their slopes agree across
        // the seam.
        const Vec4 before = secant(i > 0 ? i - 1 : (loops ? last - 1 : 0));
        const Vec4 after = secant(i < last ? i : (loops ? 0 : last - 1));
        Vec4& slope = slopes.emplace_back(0);
        for (int c = 0; c < 4; ++c) {
            // The harmonic mean leans to the gentler side: 1 and 3 give 1.5. At a peak, a dip or a
            // flat stretch the slope stays 0, which prevents overshoot.
            if (before[c] * after[c] > 0) slope[c] = 2 * before[c] * after[c] / (before[c] + after[c]);
        }
    }
}

Curve Curve::Even(const std::vector<Vec4>& values) {
    std::vector<Key> keys;
    const float step = 1 / std::max(static_cast<float>(values.size()) - 1, 1.0f);
    for (const Vec4& value : values) keys.push_back({step * static_cast<float>(keys.size()), value});
    return {std::move(keys), false};
}

Vec4 Curve::At(float time) const {
    // Finds the first key later than `time`, so the span below is above zero even where keys share
    // a time.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;
    const Key &from = keys[next - 1], &to = keys[next];
    const float span = to.time - from.time, t = (time - from.time) / span, s = 1 - t;
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + (slopes[next - 1] * s - slopes[next] * t) * (s * t * span);
}

}  // namespace Engine
