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
/// With a `follow` target the camera stands at `followOffset` behind it, turned with the target's heading, and looks
/// the way its own object's local angles say, relative to that heading. Without one it is where its object is.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<Object> follow;
    Vec3 followOffset{0, 3, -6};
    float fieldOfView = 60;  ///< Vertical, in degrees.

    CameraPose Pose() const;

    void Bind(Binder& settings) override;
};

}  // namespace Engine
