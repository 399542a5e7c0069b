#pragma once

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/material.h"
#include "voxel/grid/mesh_builders.h"

namespace Shardwork {

enum class VoxelSize { Small, Big };
/// Where an object's origin lies on its mesh.
enum class PivotType { Standard, Center, Min };

enum class CollisionMode { Discrete, Continuous };

/// The world's axes along and about which a body is held.
struct Constraints {
    Axes position;
    Axes rotation;
};

enum class DestructionType {
    PassiveVoxelRemoval,     ///< Voxels vanish.
    ActiveVoxelRemoval,      ///< Each voxel becomes a loose cube.
    FragmentationRemoval,    ///< Random chains of voxels become loose pieces.
    PreCalculatedFragments,  ///< Fragments cut at load are let go.
};

struct DestructionGeneralSettings {
    float minCollisionMag = 0.35f;    ///< An impact must be stronger than this.
    float collisionStrength = 30;     ///< Voxels removed for each unit of an impact's strength.
    float collisionForce = 0.1f;      ///< The impulse that pieces get along the impact's normal.
    bool physicsOnCollision = false;  ///< The first impact knocks the whole object loose.
    float maxVoxelDistance = 10;      ///< How far from its point an impact reaches.
};

struct DestructionSoundSettings {
    std::vector<std::string> collisionClip{"Destruction1"};
    float soundVolumeScale = 100;  ///< The strength that plays at full volume.
};

struct DestructionFragmentNRSettings {
    int minFragmentSize = 2;
    int maxFragmentSize = 10;  ///< Excluded.
};

struct DestructionFragmentRSettings {
    float relativeFragmentScale = 0.5f;  ///< Voxels in a fragment for each unit of strength.
};

struct DestructionPreFragmentSettings {
    bool useJobFragmentation = true;
    float fragSphereRadiusMin = 2;  ///< Cells.
    float fragSphereRadiusMax = 5;
};

/// The settings that a voxel object hands on to the objects it makes for the further models of its file.
struct VoxelSettings {
    std::string path;       ///< Of the model file, in the streaming assets.
    float objectScale = 1;  ///< The edge of a voxel.
    PivotType pivotType = PivotType::Standard;
    MaterialPtr material = DefaultMaterial();
    bool debug = false;  ///< Logs each step and gives each fragment a colour of its own.

    GenerationType generationType = GenerationType::Safe;
    int loadingTime = 1;             ///< Frames that a mesh build may take before it is waited for.
    bool delayRecalculation = true;  ///< New pieces stay hidden until the mesh without them shows.
    bool isResetable = false;

    bool startWithPhysics = false;
    bool useConvexCollider = false;
    bool addVoxelCollider = false;
    float collisionScale = 1;
    float totalMass = 10;  ///< Of a full grid; a piece weighs its share.
    float drag = 0;
    float angularDrag = 0.05f;
    Constraints constraints;
    bool interpolation = true;
    CollisionMode collisionMode = CollisionMode::Discrete;

    bool destructible = false;
    DestructionType destructionType = DestructionType::PreCalculatedFragments;
    bool relativeSize = false;  ///< Fragments grow with the impact's strength, not by chance.
    std::string particle;       ///< The template of the effect where voxels are removed.
    std::shared_ptr<DestructionGeneralSettings> destructionGS;
    std::shared_ptr<DestructionSoundSettings> destructionSS;
    std::shared_ptr<DestructionFragmentNRSettings> destructionFNRS;
    std::shared_ptr<DestructionFragmentRSettings> destructionFRS;
    std::shared_ptr<DestructionPreFragmentSettings> destructionPFS;
    bool destroyWhenFullyDestroyed = true;
    bool destroyDestructionPercentage = false;  ///< Raises `onDestructionPercentage` in place of `onDestruction`.

    bool collapse = false;           ///< Parts that an impact leaves floating fall.
    bool physicsOnCollapse = false;  ///< When more than `collapsePhysicsLimit` cells fall, the rest comes loose too.
    int collapsePhysicsLimit = 0;

    Event<Vec3, float> onDestruction;                   ///< The impact's point and strength.
    Event<Vec3, float, float> onDestructionPercentage;  ///< The same, and the share that is gone, from 0 to 1.
    Event<> onFullyDestructed;

    VoxelSettings() { ResetDestructionSettings(); }
    /// Replaces the five groups of destruction settings by new ones with their defaults.
    void ResetDestructionSettings();
    void BindSettings(Binder& settings);
};

}  // namespace Shardwork
