/*
 * Moves a model's joints between their rest and the poses of the current clip. Bind picks the
 * shared animation set and finds the objects, and OnCreate notes where each one rests. Each frame
 * then follows transitions, advances progress and writes the pose. Play only switches the clip and
 * notes where the joints stand; Pose blends away from there while `fadeLeft` runs down. `joints`
 * matches `set->joints` index by index, and the tracks rely on that.
 */
#include "engine/animation/animator.h"

#include "engine/core/binder.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/core/time.h"

namespace Engine {

void Animator::Play(std::string_view state, std::optional<float> fadeSeconds) {
    const Clip* wanted = set->Find(state);
    if (!wanted) throw ContentError(Describe() + ": no state is named \"" + std::string(state) + "\"");
    // A loop carries on, so callers may ask for it every frame. A clip that plays once starts over
    // each time.
    if (wanted == clip && clip->loops) return;
    clip = wanted;
    progress = 0;
    // Nobody sees a hidden model, so it has nothing to blend from.
    fadeLeft = fadeLength = IsLive() ? fadeSeconds.value_or(clip->fade) : 0;
    // The blend starts from where the joints stand now, even halfway through another blend, so
    // changing state early causes no jump.
    for (Joint& joint : joints) {
        if (joint.object) joint.blendFrom = PlacementOf(*joint.object);
    }
}

void Animator::JumpTo(std::string_view state, float share) {
    Play(state);
    // Play returns early for a loop that is already running, so progress and fade are set here in
    // either case.
    progress = share;
    fadeLeft = 0;
    Pose();
}

void Animator::SetFloat(std::string_view name, float value) {
    parameters.insert_or_assign(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::Bind(Binder& settings) {
    const Data& given = settings.TakeAll();
    // The settings are either the name of shared data, an object whose "use" names it, or the
    // whole set written in place.
    const Data use = given.IsText() ? given : given["use"];
    if (use && given.IsObject()) given.AllowOnly({"use", "with", "start", "speed", "randomStart", "enabled"});
    const Data data = use ? LoadData(use.As<std::string>(), given.IsObject() ? given["with"] : Data()) : given;
    // A setting written beside "use" wins over the shared data: speed 2 here beats speed 1 there.
    const auto setting = [&](const char* key) { return given.IsObject() && given.Has(key) ? given[key] : data[key]; };

    set = &ReadAnimationSet(data);
    clip = setting("start") ? set->Find(setting("start").As<std::string>()) : &set->clips.front();
    if (!clip) setting("start").Fail("expected the name of a state");
    if (const Data value = setting("speed")) speed = value.As<float>();
    if (const Data value = setting("randomStart"); value && value.As<bool>()) {
        static Generator chance = Random::NewGenerator("animators");
        progress = chance.Value();
    }
    for (const AnimationSet::Joint& joint : set->joints) {
        Object* object = joint.name == "." ? &Self() : Self().Find(joint.name);
        if (!object) given.Fail("no joint is named \"" + joint.name + "\"");
        joints.push_back({object});
    }
}

void Animator::CopyFrom(const Component& original) {
    // The copy's joints stand mid-pose, so their rest has to come from the original.
    const auto& from = static_cast<const Animator&>(original);
    // The original needs at least as many joints, in the same order. Progress, fade and waiting
    // triggers are not taken over.
    for (std::size_t i = 0; i < joints.size(); ++i) joints[i].rest = from.joints[i].rest;
    clip = from.clip;
    speed = from.speed;
    parameters = from.parameters;
}

void Animator::OnCreate() {
    for (Joint& joint : joints) {
        // A rest that CopyFrom has already supplied is kept.
        if (joint.object && !joint.rest) joint.rest = PlacementOf(*joint.object);
    }
}

void Animator::OnFrame() {
    FollowTransitions();
    // Progress is a share of the clip: half a second of a 2-second clip at speed 1 adds 0.25.
    // ReadClip refuses lengths of 0 or less, so the division holds.
    progress += Time::Delta() * speed / clip->length;
    progress = clip->loops ? Repeat(progress, 1) : Clamp01(progress);
    fadeLeft = std::max(fadeLeft - Time::Delta(), 0.0f);
    Pose();
    // This comes after Pose so that the next clip blends from the last pose of this one.
    if (IsFinished() && !clip->next.empty()) Play(clip->next);
}

Animator::Placement Animator::PlacementOf(const Object& object) {
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

bool Animator::Allows(const Transition& transition) const {
    if (!transition.from.empty() && std::ranges::count(transition.from, clip->name) == 0) return false;
    return std::ranges::all_of(transition.conditions, [&](const Condition& condition) {
        // A waiting trigger reads as 1, which passes the usual threshold of 0.5 and makes a "!"
        // condition fail.
        const float value = triggers.contains(condition.parameter) ? 1 : GetFloat(condition.parameter);
        return condition.above ? value > condition.threshold : value < condition.threshold;
    });
}

void Animator::FollowTransitions() {
    // The first transition that is allowed wins, so their order in the data is their priority.
    // Triggers are used up by that one alone.
    for (const Transition& transition : set->transitions) {
        if (!Allows(transition)) continue;
        std::size_t triggered = 0;
        for (const Condition& condition : transition.conditions) triggered += triggers.erase(condition.parameter);
        // A lasting condition holds its state against later transitions; only a trigger starts it over.
        if (transition.to != clip->name || triggered > 0) Play(transition.to);
        return;
    }
}

void Animator::Pose() {
    // Tracks add to the pose, so without this reset each frame would pile onto the one before.
    for (Joint& joint : joints) joint.pose = {};
    for (const JointTrack& track : clip->tracks) track.AddTo(joints[track.joint].pose, progress, clip->loops);

    const float left = fadeLeft > 0 ? fadeLeft / fadeLength : 0;
    // Smooths the blend at both ends: with a quarter of the fade left, the old placement still
    // weighs about 0.16. A weight of 1 is wholly the old placement, 0 wholly the clip.
    const float back = left * left * (3 - 2 * left);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const auto& [object, rest, from, pose] = joints[i];
        if (!object || !rest) continue;
        const AnimationSet::Joint& used = set->joints[i];
        if (used.moves) object->SetLocalPosition(Lerp(rest->position + pose.position, from.position, back));
        if (used.turns) object->SetLocalRotation(Slerp(rest->rotation * FromEuler(pose.rotation), from.rotation, back));
        if (used.scales) object->SetLocalScale(Lerp(rest->scale * pose.scale, from.scale, back));
    }
}

void RegisterAnimationComponents() {
    RegisterComponent<Animator>("animator");
}

}  // namespace Engine
