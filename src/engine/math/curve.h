#pragma once

#include <vector>

#include "engine/math/math.h"

namespace Engine {

/// Up to four values that change smoothly from key to key, and never overshoot one.
class Curve {
public:
    struct Key {
        float time = 0;
        Vec4 value{0};
    };

    /// A constant.
    explicit Curve(Vec4 value = Vec4(0)) : Curve({Key{0, value}}, false) {}
    /// At least one key, in order of time. A curve that `loops` ends as it begins, and passes that place smoothly.
    Curve(std::vector<Key> keys, bool loops);
    /// Keys spread evenly from 0 to 1.
    static Curve Even(const std::vector<Vec4>& values);

    /// Beyond the keys, the nearest one.
    Vec4 At(float time) const;

private:
    std::vector<Key> keys;
    std::vector<Vec4> slopes;
};

}  // namespace Engine
