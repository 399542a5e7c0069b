/*
 * Builds a voxel model from a recipe and writes it out. Sculptor first gives every colour an
 * index, then applies the parts in order, so a later part can cover, repaint or carve what earlier
 * ones left. A part is a shape inside a box, stamped once for each of its copies. Recipe
 * coordinates become file coordinates in the Sculptor's constructor and in Stamp; the writers see
 * the file's axes.
 */
#include "bake/voxel/building.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "bake/fields.h"
#include "bake/voxel/sculpture.h"

namespace Bake {
namespace {

constexpr int kMaxSide = 256;
// A cell is one byte, and 0 means empty.
constexpr std::size_t kMaxColors = 255;

/// A cell's place in a part's box. Recipes use the game's axes: x right, y up, z away from the viewer.
struct Spot {
    Cell cell;
    Cell size;

    /// How many cells lie between this one and the nearer side.
    int Inset(int axis) const { return std::min(cell[axis], size[axis] - 1 - cell[axis]); }
    /// The squared distance from the middle, where the sides are at 1.
    double Out(int axis) const { return std::pow((2.0 * cell[axis] + 1) / size[axis] - 1, 2); }
};

struct Shape {
    const char* key;
    bool (*holds)(const Spot&);
};

// The sloping shapes lose a cell on each side per level: a roof 5 deep has rows of 5, 3 and 1,
// then nothing. Its ridge runs along x, that of a gable along z. The round ones test the middle of
// a cell: in a disc of 4 by 4 a corner gives 0.5625 + 0.5625, more than 1, and is cut, while its
// neighbour gives 0.625 and stays.
constexpr Shape kShapes[] = {
    {"box", [](const Spot&) { return true; }},
    {"roof", [](const Spot& s) { return s.Inset(2) >= s.cell[1]; }},
    {"gable", [](const Spot& s) { return s.Inset(0) >= s.cell[1]; }},
    {"pyramid", [](const Spot& s) { return std::min(s.Inset(0), s.Inset(2)) >= s.cell[1]; }},
    {"cylinder", [](const Spot& s) { return s.Out(0) + s.Out(2) <= 1; }},
    {"disc", [](const Spot& s) { return s.Out(0) + s.Out(1) <= 1; }},
    {"ball", [](const Spot& s) { return s.Out(0) + s.Out(1) + s.Out(2) <= 1; }},
};

template <std::size_t Count>
std::array<int, Count> WholeNumbers(const Json& list, int least) {
    if (!list.is_array() || list.size() != Count) throw std::runtime_error(fmt::format("expected {} numbers", Count));
    const auto numbers = list.get<std::array<int, Count>>();
    for (const int number : numbers) {
        if (number < least || number > kMaxSide) throw std::runtime_error(fmt::format("{} is out of range", number));
    }
    return numbers;
}

/// Where the copies of a part stand: each `[count, x, y, z]` repeats all that came before it.
std::vector<Cell> Repeat(Cell corner, const Json* repeats) {
    std::vector<Cell> corners{corner};
    for (const Json& repeat : repeats ? *repeats : Json::array()) {
        const auto [count, x, y, z] = WholeNumbers<4>(repeat, -kMaxSide);
        // Loops over a copy, because adding to `corners` would invalidate the iterators and repeat
        // the new copies too. [3, 2, 0, 0] makes three corners in a row, and [2, 0, 5, 0] after it
        // makes six.
        for (const Cell& from : std::vector(corners)) {
            // Starts at 1 because the first copy is already in the list; a count of 1 or less adds
            // nothing.
            for (int i = 1; i < count; ++i) corners.push_back({from[0] + i * x, from[1] + i * y, from[2] + i * z});
        }
    }
    return corners;
}

class Sculptor {
public:
    Sculptor(Cell size, const Json& colors) : size(size) {
        // The file has z up, so the recipe's depth comes second and its height third.
        result.size = {size[0], size[2], size[1]};
        result.cells.resize(static_cast<std::size_t>(size[0]) * size[1] * size[2]);
        if (colors.size() > kMaxColors) throw std::runtime_error("too many colours");
        for (const auto& [name, value] : colors.items()) {
            const auto text = value.get<std::string>();
            if (text.size() != 7 || text.find_first_not_of("0123456789abcdef", 1) != std::string::npos) {
                throw std::runtime_error(fmt::format("the colour \"{}\" is not #rrggbb", name));
            }
            result.palette.push_back(std::stoul(text.substr(1), nullptr, 16));
            // Taken after the colour is added, so the first colour gets 1 and 0 stays free for
            // air.
            indices[name] = static_cast<std::uint8_t>(result.palette.size());
        }
    }

    void Apply(const Json& description) {
        Fields fields(description);
        const auto* shape = std::ranges::find_if(kShapes, [&](const Shape& s) { return description.contains(s.key); });
        if (shape == std::end(kShapes)) throw std::runtime_error("it has no shape");
        const auto [x, y, z, width, height, depth] = WholeNumbers<6>(fields.Get(shape->key), 0);
        const bool paints = description.contains("paint");
        // With both keys present, "paint" is the one that is read.
        const Brush brush{*shape, Colors(fields.Get(paints ? "paint" : "fill")), StripeAxis(fields), paints};
        for (const Cell& corner : Repeat({x, y, z}, fields.Find("repeat")))
            Stamp(brush, corner, {width, height, depth});
        fields.RejectOthers();
    }

    const Sculpture& Result() const { return result; }

private:
    struct Brush {
        const Shape& shape;
        std::vector<std::uint8_t> colors;  ///< Taking turns along `stripeAxis`.
        int stripeAxis;
        bool paints;  ///< Leaves empty cells empty.
    };

    static int StripeAxis(Fields& fields) {
        const std::string axis = fields.Text("stripes", "y");
        if (axis != "x" && axis != "y" && axis != "z") throw std::runtime_error("stripes run along x, y or z");
        // The letters follow each other, so x, y and z give 0, 1 and 2. The default, y, makes
        // level stripes.
        return axis[0] - 'x';
    }

    std::vector<std::uint8_t> Colors(const Json& names) const {
        std::vector<std::uint8_t> colors;
        for (const Json& name : names) {
            const auto found = indices.find(name.get<std::string>());
            if (found == indices.end()) throw std::runtime_error("there is no colour " + name.dump());
            colors.push_back(found->second);
        }
        // Stamp takes a remainder by the number of colours, so there must be at least one.
        if (colors.empty()) throw std::runtime_error("it has no colour");
        return colors;
    }

    void Stamp(const Brush& brush, Cell corner, Cell extent) {
        // Checked before any cell of this copy is written. Without it, a part could reach cells
        // outside the model.
        for (int axis = 0; axis < 3; ++axis) {
            if (corner[axis] < 0 || corner[axis] + extent[axis] > size[axis]) throw std::runtime_error("it sticks out");
        }
        // Has a size but no cells; it serves to turn a running number into a place in the part's
        // box.
        const Sculpture box{extent};
        for (int i = 0; i < extent[0] * extent[1] * extent[2]; ++i) {
            const Cell at = box.CellAt(i);
            if (!brush.shape.holds({at, extent})) continue;
            // The file's y runs towards the viewer, so depth is mirrored: in a model 10 deep, a
            // corner at 2 and a cell at 1 land on 10 - 1 - 3 = 6.
            const Cell inFile{corner[0] + at[0], size[2] - 1 - (corner[2] + at[2]), corner[1] + at[1]};
            std::uint8_t& cell = result.cells[result.IndexOf(inFile)];
            // Filling writes every cell of the shape, and filling with "air" carves it out.
            // Stripes count from the part's own corner, so all copies look alike.
            if (cell || !brush.paints) cell = brush.colors[at[brush.stripeAxis] % brush.colors.size()];
        }
    }

    Cell size;
    std::map<std::string, std::uint8_t> indices{{"air", 0}};
    Sculpture result;
};

}  // namespace

Outputs BakeBuilding(const std::string& source) {
    const Json recipe = Json::parse(source);
    Fields fields(recipe);
    Sculptor sculptor(Within("size", [&] { return WholeNumbers<3>(fields.Get("size"), 1); }), fields.Get("colors"));
    int number = 0;
    for (const Json& part : fields.Get("parts"))
        Within(fmt::format("part {}", ++number), [&] { sculptor.Apply(part); });

    Outputs outputs{{".vox", WriteVoxFile(sculptor.Result(), fields.Text("name"))}};
    // A brick edge of 0, the default, means no fragment file.
    if (const int edge = static_cast<int>(fields.Number("brick", 0, 0, kMaxSide))) {
        outputs.push_back({"_0.txt", WriteFragmentFile(sculptor.Result(), edge)});
    }
    fields.RejectOthers();
    return outputs;
}

}  // namespace Bake
