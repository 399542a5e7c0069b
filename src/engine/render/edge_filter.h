#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace Engine {

/// How far, in pixels, the edge filter walks along a stair.
inline constexpr int kLongestStair = 20;
/// How far from a pixel the filter reads to finish it.
inline constexpr int kEdgeReach = kLongestStair + 2;

/// A pixel's new colour, at its place in the picture's rows.
struct FilteredPixel {
    int at;
    Color32 color;
};

/// What the filter found in a part of the picture that may stay the same from one filtering to the next, such as what
/// a camera keeps from the frame before. A pixel's new colour depends only on what lies within `kEdgeReach` of it, so
/// there it is found again only once the part has changed.
struct KeptEdges {
    /// Given before each filtering, in the rows as the picture holds them: the part, and whether it holds the same
    /// pixels as at the last filtering.
    PixelRegion part;
    bool same = false;

    /// Kept by the filter: where its colours hold, and the new colours there, in order.
    PixelRegion found;
    IVec2 size{0};
    std::vector<FilteredPixel> colors;
};

/// A picture drawn without multisampling has stairs along its edges. The filter finds the pixels that differ from a
/// neighbour, walks along the edge that each lies on to both ends of its stair, and blends across it by as much as
/// the true edge would have covered. Its four channels are alike to it, so they may come in either order.
///
/// Smooths the rows from `first` to before `end` of `picture`, `size` across, in place. Shares them out among the job
/// threads in bands, and hands each band to `finished` on the calling thread, in order from `first`'s, as soon as its
/// pixels are final. Where `arrive` is given, the picture comes a part at a time: it is called on the calling thread,
/// before any band is handed over, to bring more rows in order, and says below which row they have come, until that
/// is `kEdgeReach` beyond `end` or the top of the picture. The bands begin as soon as the rows that they read are
/// there.
///
/// With `interfaceInAlpha`, the fourth channel is the share of the scene that shows through an interface drawn over
/// it: pixels that are mostly the interface's, and edges between pixels that show the scene by different shares, are
/// left as they are.
///
/// With `kept`, the colours found in its part the last time are taken over where they still hold, and otherwise found
/// and kept there for the next time.
void FilterEdges(std::span<Color32> picture, IVec2 size, int first, int end,
                 const std::function<void(int from, int to)>& finished = {}, const std::function<int()>& arrive = {},
                 bool interfaceInAlpha = false, KeptEdges* kept = nullptr);

}  // namespace Engine
