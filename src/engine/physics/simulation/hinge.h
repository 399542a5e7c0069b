#pragma once

#include "engine/physics/hinge_joint.h"
#include "engine/physics/simulation/mover.h"

namespace Engine::Simulation {

/// A hinge joint as physics sees it.
class Hinge {
public:
    explicit Hinge(HingeJoint& joint) : joint(joint) {}

    /// Joins the bodies if they are not yet, and hands Bullet the joint's settings.
    void BeforeStep(float seconds);
    bool Joins(const Mover& mover) const { return constraint && (own == &mover || other == &mover); }
    /// It joins the body, or will once both are live.
    bool Involves(const Mover& mover) const;
    void Release();

private:
    void Join();

    HingeJoint& joint;
    Mover* own = nullptr;
    Mover* other = nullptr;  ///< Empty for the world.
    Pose ownFrame;           ///< The axis is z of these frames, each relative to its body's object.
    Pose otherFrame;
    std::unique_ptr<btHingeConstraint> constraint;
};

}  // namespace Engine::Simulation
