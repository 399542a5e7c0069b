#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// Joins the boxes of `boxes` that `overlap` says meet, by `join`, until no two do. Few boxes, so pairs are tried
/// afresh after each join.
template <typename Box, typename Overlap, typename Join>
void JoinOverlapping(std::vector<Box>& boxes, Overlap overlap, Join join) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size();) {
            if (!overlap(boxes[i], boxes[j])) {
                ++j;
                continue;
            }
            boxes[i] = join(boxes[i], boxes[j]);
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
            j = i + 1;  // Grown, it may now meet one that it passed.
        }
    }
}

}  // namespace Engine
