#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace Engine {

class Object;

/// Where a camera would stand, and what it would see.
struct CameraPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;  ///< Vertical, in degrees.
};

/// A framing that the rig's brain may show. Of the live ones, that of the highest priority is shown, and a change of
/// priority blends to it. The template key is "virtualCamera".
///
/// With a `follow` target the camera stands at `followOffset` behind a point that trails the target, turned with the
/// target's heading, and looks the way its own object's local angles say, relative to that heading. Without one it is
/// where its object is.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<Object> follow;
    Vec3 followOffset{0, 3, -6};
    /// Off, the offset and the look keep the world's axes: a camera that looks down on a board from one side.
    bool turnWithTarget = true;
    /// Seconds in which a critically damped spring brings the followed point to the target; 0 holds it fast.
    float damping = 0;
    /// Without damping, each frame the followed point keeps clamp(lag × frame time) of its way to the target: more
    /// lags more, and at one frame's worth of it the point stands still.
    float lag = 0;
    float fieldOfView = 60;  ///< Vertical, in degrees.

    CameraPose Pose() const;
    /// Moves the followed point after the target by a frame of `dt` seconds. The brain calls it for every live camera,
    /// so that one on standby is where it should be when it takes over. The first call puts the point on the target.
    /// Once the target is gone, the camera stays where it last stood.
    void Track(float dt);
    /// Starts the followed point where the camera would then stand at `position`, so that a camera that begins to
    /// follow late closes in from where it stood rather than jumping.
    void StartFrom(Vec3 position);
    /// The followed point's speed, in units a second.
    Vec3 Velocity() const { return velocity; }

    /// The live ones, in the order in which they were made. The brain reads them every frame, and a search of the
    /// whole scene would cost more than the rest of a busy frame's logic.
    static const std::vector<VirtualCamera*>& AllLive() { return allLive; }

    void Bind(Binder& settings) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<VirtualCamera*> allLive;

    Quat Heading() const;

    Vec3 focus{0};
    Vec3 velocity{0};
    bool tracking = false;
    CameraPose last;  ///< After the latest move of the followed point.
};

}  // namespace Engine
