#pragma once

#include <functional>

#include "bake/picture.h"

namespace Bake {

/// An Ogg Theora file of `count` opaque frames of one size.
std::string EncodeTheora(int count, int framesPerSecond, const std::function<Picture(int index)>& draw);

}  // namespace Bake
