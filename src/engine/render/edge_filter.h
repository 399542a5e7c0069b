#pragma once

#include <functional>
#include <span>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Engine {

/// How far, in pixels, the edge filter walks along a stair.
inline constexpr int kLongestStair = 20;
/// How far from a pixel the filter reads to finish it.
inline constexpr int kEdgeReach = kLongestStair + 2;

/// A picture drawn without multisampling has stairs along its edges. The filter finds the pixels that differ from a
/// neighbour, walks along the edge that each lies on to both ends of its stair, and blends across it by as much as
/// the true edge would have covered. Its four channels are alike to it, so they may come in either order.
///
/// Writes the rows from `first` to before `end` of `picture` (rows from the bottom, `size` across) into `out`, one
/// row after another, the highest first where `topDown`. Shares the rows out among the job threads, and hands each
/// band of them to `written` on the calling thread as soon as it and those before it are done, from `first` up.
void FilterEdges(std::span<const Color32> picture, IVec2 size, int first, int end, std::span<Color32> out, bool topDown,
                 const std::function<void(int from, int to)>& written = {});

}  // namespace Engine
