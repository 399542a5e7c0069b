#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/math/curve.h"

namespace Engine {

/// How far a joint is from its rest.
struct JointPose {
    Vec3 position{0};
    Vec3 rotation{0};  ///< Euler degrees.
    Vec3 scale{1};
};

/// One joint's movement through a clip. Several on one joint add up.
struct JointTrack {
    std::size_t joint = 0;
    Curve position;
    Curve rotation;
    Curve scale{Vec4(1)};
    Vec3 bob{0};    ///< The sine wave's reach in position,
    Vec3 swing{0};  ///< in degrees,
    Vec3 pulse{0};  ///< and in scale.
    Vec3 hop{0};    ///< The height of an arch from one beat to the next.
    Vec3 spin{0};   ///< Degrees turned steadily in one cycle.
    float cycles = 1;
    float phase = 0;  ///< Share of a cycle by which the track is ahead.
    bool mirrored = false;

    void AddTo(JointPose& pose, float progress, bool loops) const;
};

/// What an animator plays in one state.
struct Clip {
    std::string name;
    float length = 1;  ///< Seconds.
    float fade = 0;    ///< Seconds taken to blend into it.
    bool loops = true;
    std::string next;  ///< Follows a clip that does not loop; with none, its last pose is held.
    std::vector<JointTrack> tracks;
};

/// A test of one parameter. A bool or a trigger counts as 0 or 1.
struct Condition {
    std::string parameter;
    bool above = true;
    float threshold = 0.5f;
};

struct Transition {
    std::vector<std::string> from;  ///< None means any state.
    std::string to;
    std::vector<Condition> conditions;
};

/// The states of an animator and the ways between them, shared by all animators made from the same data.
struct AnimationSet {
    /// Only what some clip moves is ever written, which leaves the rest to other code.
    struct Joint {
        std::string name;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    std::vector<Joint> joints;
    std::vector<Clip> clips;
    std::vector<Transition> transitions;

    const Clip* Find(std::string_view name) const;
};

/// The set that `data` describes, read once.
const AnimationSet& ReadAnimationSet(const Data& data);

}  // namespace Engine
