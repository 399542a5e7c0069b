#pragma once

#include <optional>

#include "engine/render/texture.h"

namespace Engine {

/// The part of `uv` on `texture` where every drawn pixel is certain to come out fully opaque, when the picture is shown
/// at `texelsPerPixel`. It runs from low to high whichever way `uv` runs. None where that part is empty, or cannot be
/// known: a picture on the graphics card alone, one that repeats, or one shrunk so far that its mipmaps blend from too
/// far around.
std::optional<Area> OpaquePart(Texture& texture, Area uv, float texelsPerPixel);

/// The one colour that every drawn pixel of `uv` on `texture` takes, when all that filtering reads there at
/// `texelsPerPixel` is of that colour, such as the middle of a panel's picture: it can then be drawn with no picture,
/// which a software rasteriser draws far sooner. None under the same conditions as `OpaquePart`.
std::optional<Color32> FlatColour(Texture& texture, Area uv, float texelsPerPixel);

/// Begins a frame of the interface. What is learnt of a picture is learnt while it is read ahead on a job thread,
/// from the frame that first asks, and is known from the next: until then the answers above are none.
void BeginInterfaceFrame();

}  // namespace Engine
