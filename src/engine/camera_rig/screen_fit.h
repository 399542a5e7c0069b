#pragma once

#include "engine/math/math.h"

namespace Engine {

/// The upright field of view, in degrees, that shows on `screen` at least the width that `fieldOfView` showed on a
/// screen of the shape `framedOn` (width over height). A narrower screen gets a wider lens, so that what stands at the
/// sides of a scene framed for one phone stays in the picture on a longer one; a wider screen keeps the lens.
float FieldOfViewKeepingWidth(float fieldOfView, float framedOn, Vec2 screen);

}  // namespace Engine
