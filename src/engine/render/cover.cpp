/*
 * Cuts the screen into bands at the covers' upper and lower edges and returns the one range that
 * spans every band not covered from side to side.
 */
#include "engine/render/cover.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

/// Whether the covers that span all of the rows from `low` to `high` reach from one side of the screen to the other.
bool CoveredAcross(std::span<const Area> covers, float low, float high, float width) {
    std::vector<Vec2> spans;
    for (const Area& cover : covers) {
        if (cover.origin.y <= low && cover.End().y >= high) spans.emplace_back(cover.origin.x, cover.End().x);
    }
    std::sort(spans.begin(), spans.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    float reached = 0;
    for (const Vec2 span : spans) {
        // Spans 0 to 300 and 300 to 800 join up to cover a width of 800; a second one from 301
        // would leave a gap.
        if (span.x > reached) return false;
        reached = std::max(reached, span.y);
    }
    return reached >= width;
}

}  // namespace

Rows OpenRows(std::span<const Area> covers, Vec2 screenSize) {
    if (covers.empty() || screenSize.y <= 0) return {};
    std::vector<float> edges{0, screenSize.y};
    for (const Area& cover : covers) {
        for (const float y : {cover.origin.y, cover.End().y}) edges.push_back(std::clamp(y, 0.0f, screenSize.y));
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    // Starts out empty and stays so if all is covered. With a height of 600 and rows 0 to 150
    // covered, it ends as 0.25 to 1. A covered band between two open ones stays inside the range.
    Rows open{1, 0};
    for (std::size_t i = 1; i < edges.size(); ++i) {
        if (CoveredAcross(covers, edges[i - 1], edges[i], screenSize.x)) continue;
        open.low = std::min(open.low, edges[i - 1] / screenSize.y);
        open.high = edges[i] / screenSize.y;
    }
    return open;
}

}  // namespace Engine
