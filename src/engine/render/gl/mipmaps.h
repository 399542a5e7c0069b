#pragma once

#include "engine/render/picture.h"

namespace Engine::Gl {

/// The next smaller level of a texture: half the size, rounded down but at least a pixel, as the graphics card lays
/// its levels out. Each pixel is the mean of the two by two pixels above it, or of the one or two where the level
/// above is a single pixel across. Give it colours multiplied by their alpha, so that the mean leaves no fringes.
Picture HalveForMipmap(const Picture& above);

}  // namespace Engine::Gl
