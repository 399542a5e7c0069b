/*
 * Cuts a voxel object into fragments and lets them go on impact. The cut comes from the stored
 * fragment text or, where there is none, from random spheres, and BuildFragments turns it into
 * hidden objects held in `fragmentsT`, one slot for each entry of the cut. An impact then picks
 * slots, either through a choice that is shared by way of `fragmentBuilder` and spread over
 * frames, or by distance. Both ways end in Release, which takes the cells out of the grid before
 * the piece shows.
 */
#include <fmt/core.h>

#include "voxel/reader/streaming_assets.h"
#include "voxel/voxel_object.h"
#include "voxel/voxel_pieces.h"

namespace Shardwork {
namespace {

/// How many frames an impact waits for another one's choice of fragments before it gives up.
constexpr int kPatienceFrames = 10;

}  // namespace

void VoxelObject::PrecalculateFragments(int modelIndex) {
    const std::string file = FragmentFilePath(path, modelIndex);
    if (!Cubeloom::StreamingAssets::FileExists(file)) return LoadFragments();
    try {
        ProcessFragments(Cubeloom::StreamingAssets::ReadAll(file));
    } catch (const std::exception& error) {
        // ProcessFragments sees the text alone, so the path has to be added here for the message
        // to say which file is bad.
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
}

void VoxelObject::ProcessFragments(std::string_view frag) {
    // The whole text is read before any fragment is made, so that a bad one leaves none behind.
    BuildFragments(ParseFragmentFile(frag, data.Size));
}

void VoxelObject::LoadFragments() {
    LogWarning("No Fragment File found, consider precaulculating Fragments in the Editor");
    const FragmentCut cut = CutIntoSpheres(data, [this] {
        return Random::Range(destructionPFS->fragSphereRadiusMin, destructionPFS->fragSphereRadiusMax);
    });
    // The cut must have fewer entries than the grid has blocks: with 1000 blocks, 999 entries are
    // built, while 1000 log the error and build nothing. An empty grid is refused too, since 0 < 0
    // is false.
    if (cut.size() < data.Blocks.size()) return BuildFragments(cut);
    LogError("Calculating fragments caused Stackoverflow, make sure values are correct!");
}

void VoxelObject::BuildFragments(const FragmentCut& cut) {
    if (cut.empty()) return;
    fragmentParent = Object::Create("FragmentParent", &meshFiler->Self());
    // An empty entry of the cut leaves its slot null, so that slot numbers go on matching the cut.
    // Whoever walks the list has to expect nulls.
    fragmentsT.assign(cut.size(), nullptr);
    for (std::size_t slot = 0; slot < cut.size(); ++slot) {
        const std::vector<int>& cells = cut[slot];
        if (cells.empty()) continue;
        if (debug) {
            const Color32 color = Pack({Random::Value(), Random::Value(), Random::Value()});
            for (const int cell : cells) data.Blocks[cell].color = color;
        }
        Object& object = Object::Create(fmt::format("{} Fragment {}", Self().name, slot), fragmentParent);
        object.Hide();
        object.layer = Self().layer;
        AddBody(object, cells.size());
        fragmentsT[slot] = object.Add<VoxelFragment>();
        fragmentsT[slot]->BuildObject(data.Collect(cells), cells, material, *this);
    }
}

Routine VoxelObject::ReleaseChosenFragments(Impact impact, bool& gaveUp) {
    const float meanRadius = (destructionPFS->fragSphereRadiusMax + destructionPFS->fragSphereRadiusMin) * 0.5f;
    // With the default radii 2 and 5 the mean is 3.5, so a speed of 0.7 at strength 30 asks for 21
    // / 3.5 = 6 fragments. The negated test below also turns away a NaN.
    const float wanted = impact.relativeVel * destructionGS->collisionStrength / meanRadius;
    if (!(wanted >= 1)) co_return;
    // One choice can be pending at a time. At look 10, after ten frames of waiting, `gaveUp`
    // becomes true; when nothing is pending the loop never writes it, so the caller must set it
    // beforehand.
    for (int look = 0; fragmentBuilder; ++look) {
        gaveUp = look == kPatienceFrames;
        if (gaveUp) co_return;
        co_await NextFrame();
    }

    std::vector<Vec3> positions;
    // A null slot still gets a position, because the numbers that come back are used as indices
    // into `fragmentsT`.
    for (const auto& fragment : fragmentsT) positions.push_back(fragment ? fragment->Self().Position() : kZero);
    // The cap is applied as a float, before the cast, since a value too large for an int must not
    // be converted. A wanted 7.8 gives 7 of 20 fragments, but 5 of 5.
    const int removalCount = static_cast<int>(std::min(wanted, static_cast<float>(positions.size())));
    fragmentBuilder = std::make_unique<FragmentBuilder>(std::move(positions), removalCount, impact.point);
    if (delayRecalculation) co_await NextFrame();

    // Emptying the member is what ends the wait of another impact in the loop above.
    const std::vector<int> chosen = std::exchange(fragmentBuilder, nullptr)->GetFragments();
    for (const int slot : chosen) {
        VoxelFragment* fragment = fragmentsT[slot];
        // A chosen fragment may have gone during the wait or may lie out of reach. It is skipped
        // without a substitute, so fewer than `removalCount` can come loose.
        if (!fragment || glm::distance(fragment->Self().Position(), impact.point) > impact.radius) continue;
        Release(*fragment, impact);
    }
}

void VoxelObject::ReleaseNearestFragments(const Impact& impact) {
    std::vector<std::pair<float, VoxelFragment*>> near;
    for (VoxelFragment* fragment : fragmentsT) {
        if (!fragment || fragment->Self().IsActive()) continue;
        const float distance = glm::distance(fragment->Self().Position(), impact.point);
        if (distance <= impact.radius) near.emplace_back(distance, fragment);
    }
    std::ranges::stable_sort(near, {}, [](const auto& entry) { return entry.first; });

    // The budget counts cells, and the last fragment may overdraw it: with 10 cells and fragments
    // of 6, 7 and 3, the count runs 10, 4, -3, and the third stays.
    int cellsLeft = RemovalBudget(impact);
    for (const auto& [distance, fragment] : near) {
        if (cellsLeft <= 0) break;
        Release(*fragment, impact);
        cellsLeft -= static_cast<int>(fragment->fragment.size());
    }
}

// The mesh and collider are made before the object shows. Leaving the parent is also the mark of a
// fragment that has been let go: DropFallenFragments looks at those still under `fragmentParent`.
void VoxelObject::Release(VoxelFragment& fragment, const Impact& impact) {
    for (const int cell : fragment.fragment) data.Blocks[cell].active = false;
    fragment.MakeMesh();
    Object& object = fragment.Self();
    auto& body = object.Require<Body>();
    Constrain(body);
    if (object.Parent()) object.SetParent(nullptr);
    object.Show();
    body.AddForce(impact.normal * destructionGS->collisionForce, ForceMode::Impulse);
}

/// A fragment still in place whose cells have all gone, with a collapse or under other fragments, would show them a
/// second time when an impact let it go: it goes with them.
void VoxelObject::DropFallenFragments() {
    for (Ref<VoxelFragment>& fragment : fragmentsT) {
        if (!fragment || fragment->Self().Parent() != fragmentParent) continue;
        if (std::ranges::none_of(fragment->fragment, [this](int cell) { return data.Blocks[cell].active; })) {
            // The slot is set to null rather than erased, which would shift the numbers of the
            // slots after it.
            std::exchange(fragment, nullptr)->Self().Destroy();
        }
    }
}

}  // namespace Shardwork
