#pragma once

#include <optional>

#include "engine/prelude.h"
#include "frame/tools/debug_utils.h"

namespace Tools::ComponentExtensions {

/// Whether the component exists. `refComponentName` and `refTransform` say what was looked for, and where.
inline bool IsNotNull(const Component* component, const std::string& refComponentName,
                      const Object* refTransform = nullptr) {
    if (component) return true;
    Helpers::DebugUtils::LogWarning(refTransform ? "No reference of " + refComponentName + " found in " +
                                                       refTransform->name + "!"
                                                 : "No instance of " + refComponentName + " found!");
    return false;
}

}  // namespace Tools::ComponentExtensions

namespace Tools::ImageExtensions {

/// For an image, or a text of either kind.
template <class Graphic>
void ChangeAlpha(Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

}  // namespace Tools::ImageExtensions

namespace Tools::TextExtensions {
using ImageExtensions::ChangeAlpha;
}  // namespace Tools::TextExtensions

namespace Tools::Vector3Extensions {

struct Replacements {
    std::optional<float> x, y, z;
};

/// `With(position, {.y = 5})`.
inline Vec3 With(Vec3 vector, Replacements with) {
    return {with.x.value_or(vector.x), with.y.value_or(vector.y), with.z.value_or(vector.z)};
}

inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace Tools::Vector3Extensions
