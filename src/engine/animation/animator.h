#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/animation/clip.h"
#include "engine/core/component.h"

namespace Engine {

/// Poses named objects below its own, by states that blend into each other. The template key is "animator".
class Animator : public Component {
public:
    float speed = 1;  ///< At 0 the clip stands still, though a blend still ends.

    /// Blends into a state, over its own fade time unless told. A looping state that is playing carries on.
    /// Throws when there is no such state.
    void Play(std::string_view state, std::optional<float> fadeSeconds = {});
    /// Takes at once the pose that a state has at `share` of its length, as for a photograph.
    void JumpTo(std::string_view state, float share);
    bool HasState(std::string_view state) const { return set->Find(state) != nullptr; }
    const std::string& State() const { return clip->name; }
    /// Whether a state that plays once has reached its end.
    bool IsFinished() const { return !clip->loops && progress >= 1; }

    // Parameters need no declaring, and start at 0.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { triggers.emplace(name); }
    void ResetTrigger(std::string_view name) { triggers.erase(std::string(name)); }

    void Bind(Binder& settings) override;
    void CopyFrom(const Component& original) override;
    void OnCreate() override;
    void OnEnable() override { Pose(); }
    void OnFrame() override;

private:
    struct Placement {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };
    struct Joint {
        Ref<Object> object;
        std::optional<Placement> rest;
        Placement blendFrom;
        JointPose pose;
    };

    static Placement PlacementOf(const Object& object);
    bool Allows(const Transition& transition) const;
    void FollowTransitions();
    void Pose();

    const AnimationSet* set = nullptr;
    const Clip* clip = nullptr;
    std::vector<Joint> joints;
    float progress = 0;  ///< Through the clip, from 0 to 1.
    float fadeLength = 0;
    float fadeLeft = 0;
    std::map<std::string, float, std::less<>> parameters;
    std::set<std::string, std::less<>> triggers;
};

/// The template key "animator".
void RegisterAnimationComponents();

}  // namespace Engine
