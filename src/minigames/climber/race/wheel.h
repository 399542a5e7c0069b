#pragma once

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"

namespace project::climber {

/// A wheel of any shape, flat in its object's xy plane. A new shape starts small enough to clear the ground and grows
/// to its size, which lifts the vehicle instead of throwing it.
class Wheel : public Component {
public:
    void Bind(Binder& settings) override;
    void OnPhysicsStep() override;

    /// `shape` is centred on the axle.
    void SetShape(const MeshPtr& shape);
    /// From the axle to its farthest point, when fully grown.
    float Reach() const { return reach; }

private:
    /// From the axle to the track.
    float Clearance(Vec3 direction) const;
    void SetGrowth(float share);

    Ref<MeshRenderer> spokes;
    Vec3 fullScale{1};
    float reach = 1;
    float growth = 1;  ///< Its size now, as a share of the drawn one.
};

}  // namespace project::climber
