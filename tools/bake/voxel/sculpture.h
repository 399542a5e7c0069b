#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Bake {

using Cell = std::array<int, 3>;

/// A block of coloured cells, in the axes of the file format: x right, y towards the viewer, z up.
struct Sculpture {
    Cell size{};
    std::vector<std::uint8_t> cells;  ///< Along x, then y, then z. 0 is empty; the others count into `palette` from 1.
    std::vector<std::uint32_t> palette;  ///< 0xRRGGBB.

    int IndexOf(Cell cell) const { return cell[0] + size[0] * (cell[1] + size[1] * cell[2]); }
    Cell CellAt(int index) const { return {index % size[0], index / size[0] % size[1], index / (size[0] * size[1])}; }
};

/// The bytes of a `.vox` file whose scene graph shows the sculpture once, standing on the ground.
std::string WriteVoxFile(const Sculpture& sculpture, const std::string& name);
/// The text of a fragment file that breaks the sculpture into bricks of this edge, laid like a wall.
std::string WriteFragmentFile(const Sculpture& sculpture, int edge);

}  // namespace Bake
