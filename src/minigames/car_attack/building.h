#pragma once

#include "voxel/voxel_object.h"

namespace CarAttack {

/// Stands a voxel model on its plot. Cars bite it apart contact by contact; what is left of it last leaves coins.
class Building : public Component {
public:
    /// Empty once nothing is left of it.
    Ref<Shardwork::VoxelObject> voxels;

    bool IsStanding() const { return static_cast<bool>(voxels); }

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    float Height() const;
    void Place();
    void Bitten(Vec3 point) const;
    void Fallen();
    void DropCoins() const;

    int coins = 0;
    Vec3 middle{0};         ///< Of the plot, at the height of a car.
    Ref<Object> lockSign;   ///< Shown until the player is strong enough for a big building.
    Ref<Object> footprint;  ///< What only a standing building has.
    bool placed = false;
};

}  // namespace CarAttack
