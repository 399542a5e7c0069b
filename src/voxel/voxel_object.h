#pragma once

#include "engine/render/mesh_renderer.h"
#include "voxel/grid/collapse_builder.h"
#include "voxel/grid/fragment_builder.h"
#include "voxel/grid/fragment_cuts.h"
#include "voxel/reader/cubeloom.h"
#include "voxel/voxel_settings.h"

namespace Shardwork {

class VoxelFragment;

/// One model of a `.vox` file as a breakable object. The grid is the truth: impacts change it at once, and the mesh
/// catches up from a worker thread.
class VoxelObject : public Component, public VoxelSettings {
public:
    /// The `overrideMax` that leaves an impact's reach to `maxVoxelDistance`.
    static constexpr float kUsualReach = -1;
    /// The strength of every collision's impact, whatever its speed.
    static constexpr float kCollisionStrength = 2;

    bool createCollider = true;
    bool buildEntire = true;  ///< Every model of the file, the further ones as siblings; otherwise only `buildModel`.
    int buildModel = 0;
    bool scheduleParallel = false;
    bool notBuildOnStart = false;

    // What the load and the impacts have made of it.
    VoxelSize voxelSize = VoxelSize::Small;
    VoxelData data;
    Ref<MeshRenderer> meshFiler;
    Ref<Object> fragmentParent;
    std::vector<Ref<VoxelFragment>> fragmentsT;  ///< A slot is empty if it never had a fragment or has lost it.
    int destructionCount = 0;                    ///< Impacts still being worked out.
    float destructionPercentage = 0;
    bool activeRb = false;

    int GetVoxelCount() const { return data.CountActive(); }
    bool Exists() const { return GetVoxelCount() > 0; }

    /// An impact of a fixed strength at the collision's first contact.
    void OnVoxelCollision(const Collision& collision, float collisionScale);
    void AddDestruction(float strength, Vec3 point, Vec3 normal, float overrideMax = kUsualReach);
    /// Restores the grid as it was loaded; with `removeFragments` the loose pieces are cleared away too.
    void ResetModel(bool removeFragments);
    /// Stops the rebuild under way, if there is one, and drops its mesh job. The impacts under way, and a choice of
    /// fragments that one of them waits for, are left alone: they still want their answers.
    void QuitRecalculation();

    // For callers that cannot wait for a file: the answer comes on a later frame, and a failure is logged.
    /// Fetches a model file of the streaming assets.
    Routine LoadAsset(std::string path, std::function<void(const Cubeloom::VoxFile&)> callback);
    /// Fetches the text of a fragment file for `callback`, or tells `notFoundCallback` that there is none, and then
    /// finishes the model: for a model whose fragments come this way it stands in for the last step of the load.
    Routine ProcessWebGLFragments(std::string path, std::function<void(const std::string&)> callback,
                                  std::function<void()> notFoundCallback);
    /// Cuts the model into the fragments that the text of a fragment file lists.
    void ProcessFragments(std::string_view frag);
    /// Cuts the model into random spheres.
    void LoadFragments();

    void Bind(Binder& settings) override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { ForceJobDispose(); }
    void OnQuit() override { ForceJobDispose(); }

private:
    struct Impact {
        Vec3 point;
        Vec3 normal;
        float relativeVel;
        float radius;
    };

    // Loading: voxel_object.cpp.
    void DrawVoxelFile(const std::vector<Cubeloom::Model>& models);
    VoxelObject& MakeSibling(int modelIndex);
    void BuildModel(const Cubeloom::Model& model, int modelIndex);
    void FinishModel();
    void MakeDynamic();
    void Constrain(Body& body) const;
    /// A body with the weight of this many cells.
    Body& AddBody(Object& piece, std::size_t cells) const;
    Vec3 CellToWorld(Vec3 position) const { return meshFiler->Self().TransformPoint(position); }

    // The mesh and the collapse: voxel_object_mesh.cpp.
    void StartRecalculation(GenerationType type);
    Routine CreateVoxelMesh();
    void ShowMesh(MeshData geometry);
    void ProcessPivot();
    void ApplyCollapse(std::span<const int> sortedVoxels);
    /// Ends every routine and waits for every job.
    void ForceJobDispose();

    // Impacts: voxel_object_destruction.cpp.
    void ComputeCollision(float relativeVel, Vec3 point, Vec3 normal, float overrideMax);
    Routine CreateDestruction(Impact impact);
    void PlayImpactSound(const Impact& impact) const;
    int RemovalBudget(const Impact& impact) const;
    Routine RemoveVoxels(Impact impact);
    Routine BreakOffPieces(Impact impact);
    std::vector<Cubeloom::Voxel> GrowPiece(int cell, int size);
    int GetRandomNeighboar(int cell) const;
    Object& CreateLooseObject(std::string name, Vec3 gridPosition);
    Body& CreatePiece(std::string_view suffix, std::span<const Cubeloom::Voxel> voxels);
    void FinishDestruction(const Impact& impact);

    // Pre-built fragments: voxel_object_fragments.cpp.
    void PrecalculateFragments(int modelIndex);
    void BuildFragments(const FragmentCut& cut);
    Routine ReleaseChosenFragments(Impact impact, bool& gaveUp);
    void ReleaseNearestFragments(const Impact& impact);
    void Release(VoxelFragment& fragment, const Impact& impact);
    void DropFallenFragments();

    VoxelData dataCopy;
    int initialVoxelCount = 0;
    bool pivotSet = false;
    bool meshIsStale = false;  ///< The grid has changed since the last rebuild began.
    bool needsCollapsing = false;
    std::vector<Ref<Object>> activateOnRecalculation;
    Task recalculationI;  ///< There is never more than one rebuild.
    std::unique_ptr<VoxelMeshBuilder> builder;
    std::unique_ptr<FragmentBuilder> fragmentBuilder;
    std::unique_ptr<CollapseBuilder> collapseBuilder;
};

}  // namespace Shardwork
