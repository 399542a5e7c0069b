#pragma once

#include "engine/prelude.h"

namespace Shardwork {

class VoxelObject;

/// Something with a level that rams voxel objects, such as a car.
class Rammer : public Component {
public:
    int level = 1;
};

/// Passes the collisions of its object on to the voxel objects that it hits.
class VoxelCollider : public Component {
public:
    static constexpr int kLevelForBigObjects = 11;

    /// Once for each contact that breaks something. The scene decides who gains by it.
    static inline Event<> rammed;
    /// At every hit on a small object.
    static inline Event<> hitSmallObject;

    float collisionScale = 1;
    bool onlyDetectRb = false;  ///< Only what has a body is hit, whatever its size, and nobody gains by it.

    void Bind(Binder& settings) override;
    void OnFirstFrame() override { aiCar = Self().GetInParent<Rammer>(); }
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    /// Whether the hit goes through.
    bool Ram(VoxelObject& voxels);

    Ref<Rammer> aiCar;
    /// The object whose contact has been counted. One that is destroyed meanwhile ends its contact by that.
    Ref<VoxelObject> hasExecutedScaleEffect;
};

}  // namespace Shardwork
