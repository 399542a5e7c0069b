#pragma once

#include "voxel/voxel_object.h"

namespace CarAttack {

/// Stands a voxel model on its plot, and brings all of it down once a car has knocked a hole in it.
class Building : public Component {
public:
    /// Empty once it has fallen.
    Ref<Shardwork::VoxelObject> voxels;

    bool IsStanding() const { return voxels && !falling; }

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    float Height() const;
    Routine Topple();
    void Toss(Object& fragment) const;
    void DropCoins() const;

    int storeys = 1;  ///< It falls in this many waves, from the top.
    int coins = 0;
    float burst = 6;        ///< Units a second with which fragments leave.
    Ref<Object> lockSign;   ///< Shown until the player is strong enough for a big building.
    Ref<Object> footprint;  ///< What only a standing building has.
    bool placed = false;
    bool falling = false;
};

}  // namespace CarAttack
