#pragma once

#include <optional>

#include "engine/render/texture.h"

namespace Engine {

/// The part of `uv` on `texture` where every drawn pixel is certain to come out fully opaque, when the picture is shown
/// at `texelsPerPixel`. It runs from low to high whichever way `uv` runs. None where that part is empty, or cannot be
/// known: a picture on the graphics card alone, one that repeats, or one shrunk so far that its mipmaps blend from too
/// far around.
std::optional<Area> OpaquePart(Texture& texture, Area uv, float texelsPerPixel);

}  // namespace Engine
