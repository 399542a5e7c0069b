#include "voxel/reader/extract_models.h"

#include <fmt/format.h>

#include <set>

#include "voxel/reader/errors.h"

namespace Cubeloom::Helper {
namespace {

using namespace Chunks;
using Exceptions::InvalidDataException;

// A few bytes can name a model again or declare a huge empty one, so the file's size bounds none of these.
constexpr std::size_t kMaxModels = 4096;
constexpr std::size_t kMaxRepeatedVoxels = 1 << 19;
constexpr std::size_t kMaxNameBytes = 1 << 20;
/// Over twice the town's largest building. Each cell costs a few bytes in the grid and its copies, but a surface
/// as broken as a checkerboard costs some 700 bytes a cell in meshes, so this keeps any file to a few tens of MiB.
constexpr std::size_t kMaxCells = 1 << 15;

/// What the models of one file have used of the limits above.
struct Budget {
    std::size_t models = 0;
    std::size_t repeatedVoxels = 0;
    std::size_t nameBytes = 0;
    std::size_t cells = 0;

    void Spend(const Model& model, std::size_t voxels) {
        const Vec3 size = model.Size;
        if (std::min({size.x, size.y, size.z}) < 1 || std::max({size.x, size.y, size.z}) > kMaxSide) {
            throw InvalidDataException(
                fmt::format("model {} has the size {}; a side is 1 to {}", model.Id, ToString(size), kMaxSide));
        }
        cells += static_cast<std::size_t>(size.x * size.y * size.z);
        if (cells > kMaxCells) {
            throw InvalidDataException(
                fmt::format("the models have over {} cells, which is all a file may hold", kMaxCells));
        }
        if (model.IsCopy) repeatedVoxels += voxels;
        if (model.Name) nameBytes += model.Name->size();
        if (++models > kMaxModels || repeatedVoxels > kMaxRepeatedVoxels || nameBytes > kMaxNameBytes) {
            throw InvalidDataException("the scene graph makes more models or voxels than a file may hold");
        }
    }
};

/// The shapes of a file, and where its transforms stand once their ancestors are counted in.
class SceneGraph {
public:
    explicit SceneGraph(const Chunk& root) : transforms(root.GetChildren<TransformNodeChunk>()) {
        std::set<int> ids;
        for (const NodeChunk* node : root.GetChildren<NodeChunk>()) {
            if (!ids.insert(node->NodeId).second) {
                throw InvalidDataException(fmt::format("two nodes have the id {}", node->NodeId));
            }
        }
        for (const auto* shape : root.GetChildren<ShapeNodeChunk>()) shapes.emplace(shape->NodeId, shape);
        LinkParents(root);
        for (const auto* transform : transforms) Place(transform);
    }

    const std::vector<const TransformNodeChunk*>& Transforms() const { return transforms; }
    Vec3 PositionOf(const TransformNodeChunk& transform) const { return positions.at(transform.NodeId); }
    const ShapeNodeChunk* ShapeOf(const TransformNodeChunk& transform) const {
        return Lookup(shapes, transform.ChildNodeId);
    }

private:
    template <class T>
    static const T* Lookup(const std::map<int, const T*>& table, int id) {
        const auto found = table.find(id);
        return found == table.end() ? nullptr : found->second;
    }

    /// A node's parent is the first transform above the first group that lists it and has one.
    void LinkParents(const Chunk& root) {
        std::map<int, const TransformNodeChunk*> above;
        for (const auto* transform : transforms) above.emplace(transform->ChildNodeId, transform);
        for (const auto* group : root.GetChildren<GroupNodeChunk>()) {
            const auto* parent = Lookup(above, group->NodeId);
            if (!parent) continue;
            for (const int child : group->ChildrenNodes) parents.emplace(child, parent);
        }
    }

    /// Climbs to the first ancestor that has its position, then sums the translations on the way back down.
    void Place(const TransformNodeChunk* node) {
        std::vector<const TransformNodeChunk*> chain;
        for (; node && !positions.contains(node->NodeId); node = Lookup(parents, node->NodeId)) {
            if (node->Frames.empty()) throw InvalidDataException(fmt::format("node {} has no frame", node->NodeId));
            if (chain.size() == transforms.size()) throw InvalidDataException("the scene graph loops");
            chain.push_back(node);
        }
        Vec3 position = node ? PositionOf(*node) : Vec3(0);
        for (; !chain.empty(); chain.pop_back()) {
            position += chain.back()->Frames[0].Translation;
            positions.emplace(chain.back()->NodeId, position);
        }
    }

    std::vector<const TransformNodeChunk*> transforms;
    std::map<int, const ShapeNodeChunk*> shapes;
    std::map<int, const TransformNodeChunk*> parents;
    std::map<int, Vec3> positions;
};

void AddVoxels(Model& model, const VoxelChunk& block, const Palette& palette) {
    const Vec3 corner = model.Position - 0.5f * model.Size;
    model.Voxels.reserve(block.Voxels.size());
    for (const RawVoxel& raw : block.Voxels) {
        if (raw.ColorIndex == 0) throw InvalidDataException("a voxel has the colour index 0");
        model.Voxels.push_back({raw.Position, palette.Colors[raw.ColorIndex - 1], corner + raw.Position});
    }
}

}  // namespace

std::vector<Model> ExtractModels(const Chunk& mainChunk, const Palette& palette) {
    const auto sizes = mainChunk.GetChildren<SizeChunk>();
    const auto blocks = mainChunk.GetChildren<VoxelChunk>();
    if (sizes.size() != blocks.size()) {
        throw InvalidDataException(
            "Can not extract models, because the number of SIZE chunks does not match the number of XYZI chunks!");
    }

    const SceneGraph graph(mainChunk);
    std::vector<Model> models;
    std::set<int> used;
    Budget budget;
    for (const auto* transform : graph.Transforms()) {
        const ShapeNodeChunk* shape = graph.ShapeOf(*transform);
        if (!shape) continue;
        for (const int id : shape->Models) {
            if (id < 0 || id >= std::ssize(sizes)) throw InvalidDataException(fmt::format("there is no model {}", id));
            Model model{id, transform->Name, graph.PositionOf(*transform), sizes[id]->Size};
            model.IsCopy = !used.insert(id).second;
            budget.Spend(model, blocks[id]->Voxels.size());
            AddVoxels(model, *blocks[id], palette);
            models.push_back(std::move(model));
        }
    }
    return models;
}

}  // namespace Cubeloom::Helper
