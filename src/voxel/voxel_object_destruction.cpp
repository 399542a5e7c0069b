/*
 * Carries out impacts on the grid. AddDestruction and ComputeCollision filter them, and
 * CreateDestruction runs each as a routine that removes voxels, breaks off pieces or releases
 * fragments, according to destructionType. FinishDestruction then marks the mesh stale and tells
 * the listeners. Routines may overlap across frames: they share the grid and destructionCount, by
 * which the last of them knows that the mesh rebuild falls to it.
 */
#include <fmt/core.h>

#include "engine/effects/particle_system.h"
#include "voxel/sound_manager.h"
#include "voxel/voxel_object.h"
#include "voxel/voxel_pieces.h"

namespace Shardwork {
namespace {

constexpr float kQuietestImpact = 0.1f;
constexpr float kLoudestImpact = 2;
constexpr float kEffectSeconds = 1;
// Keeps the budget within an int, which ends near 2.1e9; converting a larger float would be
// undefined.
constexpr float kLargestBudget = 1e9f;
constexpr float kCubeDrag = 0;
constexpr float kCubeAngularDrag = 0.05f;
/// The colour of the effect when the impact found no voxel.
constexpr Color32 kMagenta{255, 0, 255, 255};

void SpawnEffect(const std::string& name, Vec3 point, Vec3 normal, Color32 color) {
    Object& effect = Spawn(name, nullptr, [&](Object& made) {
        made.SetPosition(point);
        made.SetRotation(Quat(kUp, Normalized(normal)));
        if (auto* particles = made.GetInChildren<ParticleSystem>()) particles->settings.colors = {Unpack(color)};
    });
    effect.Destroy(kEffectSeconds);
}

}  // namespace

void VoxelObject::OnVoxelCollision(const Collision& collision, float /*collisionScale*/) {
    const ContactPoint& contact = collision.contacts.front();
    AddDestruction(kCollisionStrength, contact.point, contact.normal);
}

void VoxelObject::AddDestruction(float strength, Vec3 point, Vec3 normal, float overrideMax) {
    if (destructible && meshFiler) ComputeCollision(strength, point, normal, overrideMax);
}

void VoxelObject::ComputeCollision(float relativeVel, Vec3 point, Vec3 normal, float overrideMax) {
    if (debug) {
        LogInfo(fmt::format("Destruction entering with strength: {}, point: {}, normal: {}, overrideMax: {}",
                            relativeVel, Cubeloom::ToString(point), Cubeloom::ToString(normal), overrideMax));
    }
    // The exact comparison works because kUsualReach is passed on unchanged and -1 has an exact
    // float form.
    const float radius = overrideMax == kUsualReach ? destructionGS->maxVoxelDistance : overrideMax;
    // The strength must exceed the minimum: a collision, which always has strength 2, does nothing
    // where minCollisionMag is 2 or more.
    if (relativeVel > destructionGS->minCollisionMag) Start(CreateDestruction({point, normal, relativeVel, radius}));
}

// The impact is taken by value because the routine outlives the call that started it. Its own copy
// lasts across every wait.
Routine VoxelObject::CreateDestruction(Impact impact) {
    ++destructionCount;
    PlayImpactSound(impact);
    bool gaveUp = false;
    if (destructionType == DestructionType::FragmentationRemoval) {
        co_await BreakOffPieces(impact);
    } else if (destructionType != DestructionType::PreCalculatedFragments) {
        co_await RemoveVoxels(impact);
    } else if (destructionPFS->useJobFragmentation) {
        co_await ReleaseChosenFragments(impact, gaveUp);
    } else {
        ReleaseNearestFragments(impact);
    }
    if (!gaveUp) FinishDestruction(impact);
    // Going on would take the count to -1. The next impact would then raise it to 0, leave here as
    // well and never rebuild the mesh.
    if (destructionCount == 0) co_return;  // A listener has reset or hidden the object.

    // Of overlapping impacts the last one rebuilds for all, even if it gave up itself.
    if (destructionCount == 1 && meshIsStale) {
        while (recalculationI.IsRunning()) co_await NextFrame();
        // The running rebuild is left to finish first, since there is only one recalculationI.
        StartRecalculation(generationType);
    }
    // Lowered last, so that an impact arriving during the wait above sees a count of 2. If it
    // finishes in that time it leaves the rebuild to this routine, whose mesh then includes its
    // changes; if it finishes later, it is the last one and rebuilds itself.
    --destructionCount;
}

void VoxelObject::PlayImpactSound(const Impact& impact) const {
    if (destructionSS->collisionClip.empty() || !SoundManager::instance) return;
    // With a soundVolumeScale of 10, a strength of 2 plays at 0.2; with a scale of 50 the result
    // of 0.04 is raised to 0.1.
    const float volume =
        std::clamp(impact.relativeVel / destructionSS->soundVolumeScale, kQuietestImpact, kLoudestImpact);
    SoundManager::instance->Play(Random::Pick(destructionSS->collisionClip), "Game", true, impact.point, true, volume);
}

int VoxelObject::RemovalBudget(const Impact& impact) const {
    // The fraction is cut off: a strength of 2 with a collisionStrength of 0.3 gives 0.6 and so a
    // budget of 0, which removes nothing.
    return static_cast<int>(std::clamp(impact.relativeVel * destructionGS->collisionStrength, 0.0f, kLargestBudget));
}

Routine VoxelObject::RemoveVoxels(Impact impact) {
    const Vec3 localPoint = meshFiler->Self().InverseTransformPoint(impact.point);
    const int removalCount = RemovalBudget(impact);
    Color32 col = kMagenta;
    for (int removed = 0; removed < removalCount; ++removed) {
        const int cell = data.GetNearestVoxel(localPoint, impact.radius);
        if (cell == kNoCell) break;
        // The cell is emptied at once, so the next search finds another voxel. The colour is kept
        // for the loose cube and, from the last voxel removed, for the effect.
        col = std::exchange(data.Blocks[cell], {}).color;
        if (destructionType != DestructionType::ActiveVoxelRemoval) continue;

        Object& cube = CreateLooseObject("Cube", Vec3(To3D(cell, data.Size)));
        MakeCube(cube, col, material);
        Body& body = AddBody(cube, 1);
        // Replaces the drag that AddBody took from the settings; the weight of one cell stays.
        body.drag = kCubeDrag;
        body.angularDrag = kCubeAngularDrag;
        body.AddForce(impact.normal * destructionGS->collisionForce, ForceMode::Impulse);
    }
    if (delayRecalculation) co_await NextFrame();
    if (!particle.empty() && removalCount > 0) SpawnEffect(particle, impact.point, impact.normal, col);
}

Routine VoxelObject::BreakOffPieces(Impact impact) {
    const Vec3 localPoint = meshFiler->Self().InverseTransformPoint(impact.point);
    const int removalCount = RemovalBudget(impact);
    for (int spent = 0; spent < removalCount; ++spent) {
        // A relative size grows with the strength and is rounded: 2 times a relativeFragmentScale
        // of 1.3 gives 2.6 and so 3 voxels.
        const int size = relativeSize
                             ? static_cast<int>(std::lrint(impact.relativeVel * destructionFRS->relativeFragmentScale))
                             : Random::Range(destructionFNRS->minFragmentSize, destructionFNRS->maxFragmentSize);
        const int cell = data.GetNearestVoxel(localPoint, impact.radius);
        if (cell == kNoCell) break;
        // The voxels leave the grid before the wait below, so an overlapping impact cannot take
        // them a second time.
        const std::vector<Cubeloom::Voxel> voxels = GrowPiece(cell, size);
        if (delayRecalculation) co_await NextFrame();
        // A size of 0 or less gives no voxels and leaves the grid as it was. The loop's own step
        // still uses up budget, so the loop ends.
        if (voxels.empty()) continue;
        CreatePiece(" Fragment", voxels).AddForce(impact.normal * destructionGS->collisionForce, ForceMode::Impulse);
        // Together with the loop's step, a piece costs its size plus one. A budget of 10 with
        // pieces of 4 voxels makes two pieces: spent goes from 0 to 5 and then to 10.
        spent += static_cast<int>(voxels.size());
    }
}

// Walks from cell to cell at random, emptying each one, and goes on only from the latest. It does
// not turn back at a dead end, so a piece may have fewer voxels than `size`.
std::vector<Cubeloom::Voxel> VoxelObject::GrowPiece(int cell, int size) {
    std::vector<Cubeloom::Voxel> voxels;
    for (; cell != kNoCell && std::ssize(voxels) < size; cell = GetRandomNeighboar(cell)) {
        voxels.push_back({Vec3(To3D(cell, data.Size)), std::exchange(data.Blocks[cell], {}).color});
    }
    return voxels;
}

int VoxelObject::GetRandomNeighboar(int cell) const {
    // A single direction is drawn and no other is tried, so GrowPiece can stop even where another
    // side still has a voxel.
    return data.GetNeighbour(cell, Random::Range(0, static_cast<int>(std::size(kDirections))));
}

Object& VoxelObject::CreateLooseObject(std::string name, Vec3 gridPosition) {
    Object& piece = Object::Create(std::move(name));
    piece.layer = Self().layer;
    piece.SetPosition(CellToWorld(gridPosition));
    piece.SetRotation(meshFiler->Self().Rotation() * Inverse(ModelRotation()));
    piece.SetLocalScale(objectScale);
    // Until the rebuild, the old mesh still shows the voxels that this piece has taken, so the
    // piece stays hidden and is queued in activateOnRecalculation.
    if (delayRecalculation) {
        piece.Hide();
        activateOnRecalculation.emplace_back(piece);
    }
    return piece;
}

Body& VoxelObject::CreatePiece(std::string_view suffix, std::span<const Cubeloom::Voxel> voxels) {
    Object& piece = CreateLooseObject(Self().name + std::string(suffix), GetMinV3(voxels));
    // The origin is passed on only if the object can be reset, as ResetModel is what looks for it.
    piece.Add<VoxelStruct>(
        [&](VoxelStruct& made) { made.BuildObject(voxels, material, isResetable ? this : nullptr); });
    return AddBody(piece, voxels.size());
}

void VoxelObject::FinishDestruction(const Impact& impact) {
    meshIsStale = true;
    if (collapse) needsCollapsing = true;
    // Only one of the two events is raised for an impact, depending on
    // destroyDestructionPercentage.
    if (!destroyDestructionPercentage) onDestruction.Raise(impact.point, impact.relativeVel);
    if (destroyDestructionPercentage) {
        // With 750 of 1000 voxels left this gives 0.25. The max keeps a model that was loaded
        // empty from dividing by zero.
        destructionPercentage =
            1 - static_cast<float>(GetVoxelCount()) / static_cast<float>(std::max(initialVoxelCount, 1));
        onDestructionPercentage.Raise(impact.point, impact.relativeVel, destructionPercentage);
    }
    // MakeDynamic sets activeRb, so later impacts do not add a second body.
    if (!activeRb && destructionGS->physicsOnCollision) MakeDynamic();
}

}  // namespace Shardwork
