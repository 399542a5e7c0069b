/*
 * Turns data into animation sets and computes how far a track takes its joint from rest.
 * ReadAnimationSet keeps one set for each piece of data. ReadSet first reads the states into
 * clips, then checks the names that link them. Reading a clip also fills the set's list of joints,
 * and tracks refer to that list by index, so joints are only ever appended. During play the
 * animator calls AddTo for each track of its clip, which sums keyed curves and waves into one
 * pose.
 */
#include "engine/animation/clip.h"

#include <charconv>
#include <unordered_map>

namespace Engine {
namespace {

constexpr float kUsualFade = 0.15f;
constexpr int kDeepestNesting = 16;

/// A list's entries, or the value alone.
std::vector<Data> OneOrMany(const Data& data) {
    return !data || data.IsList() ? data.Items() : std::vector{data};
}

/// One vector is held; a list of them is spread over the cycle, evenly or at `times`.
Curve ReadCurve(const Data& data, const Data& times, bool loops, float rest) {
    if (!data) return Curve(Vec4(rest));
    const std::vector<Data> items = OneOrMany(data);
    // When the first item is not a list, the items are the numbers of a single vector such as [0,
    // 1, 0], which is held throughout.
    if (items.empty() || !items.front().IsList()) return Curve(Vec4(data.As<Vec3>(), 0));

    const auto count = static_cast<float>(items.size());
    const auto given = times ? times.As<std::vector<float>>() : std::vector<float>();
    if (times && (given.size() != items.size() || !std::ranges::is_sorted(given))) {
        times.Fail("expected one rising time for each key");
    }
    std::vector<Curve::Key> keys;
    for (const Data& item : items) {
        // A loop leaves room for the way back to its first key: four keys stand at 0, 0.25, 0.5
        // and 0.75. Played once, they stand at 0, 1/3, 2/3 and 1. The lower bound of 1 keeps a
        // single key from dividing by zero.
        const float even = static_cast<float>(keys.size()) / std::max(loops ? count : count - 1, 1.0f);
        keys.push_back({times ? given[keys.size()] : even, Vec4(item.As<Vec3>(), 0)});
    }
    // Returning to the first value at 1 lets the cycle close without a jump. Given times that
    // already end at 1 close it their own way.
    if (loops && keys.back().time < 1) keys.push_back({1, keys.front().value});
    // Level keys beyond both ends ease a clip that plays once in and out.
    if (!loops) keys.insert(keys.begin(), {-1, keys.front().value});
    if (!loops) keys.push_back({2, keys.back().value});
    return {std::move(keys), loops};
}

std::size_t UseJoint(AnimationSet& set, const std::string& name, const Data& track) {
    auto joint = std::ranges::find(set.joints, name, &AnimationSet::Joint::name);
    if (joint == set.joints.end()) joint = set.joints.insert(joint, {name});
    // The flags gather over all clips: once one clip moves a joint, the animator writes its
    // position in every state, which brings it back to rest in clips that leave it alone.
    joint->moves |= track.Has("position") || track.Has("bob") || track.Has("hop");
    joint->turns |= track.Has("rotation") || track.Has("swing") || track.Has("spin");
    joint->scales |= track.Has("scale") || track.Has("pulse");
    return static_cast<std::size_t>(joint - set.joints.begin());
}

void AddTracks(AnimationSet& set, std::vector<JointTrack>& tracks, const Data& data, bool loops) {
    data.AllowOnly({"position", "rotation", "scale", "times", "bob", "swing", "pulse", "hop", "spin", "cycles", "phase",
                    "mirror", "mirrorPhase"});
    JointTrack track{.joint = UseJoint(set, data.Key(), data),
                     .position = ReadCurve(data["position"], data["times"], loops, 0),
                     .rotation = ReadCurve(data["rotation"], data["times"], loops, 0),
                     .scale = ReadCurve(data["scale"], data["times"], loops, 1),
                     .bob = data.Get("bob", kZero),
                     .swing = data.Get("swing", kZero),
                     .pulse = data.Get("pulse", kZero),
                     .hop = data.Get("hop", kZero),
                     .spin = data.Get("spin", kZero),
                     .cycles = data.Get("cycles", 1.0f),
                     .phase = data.Get("phase", 0.0f)};
    // Copied rather than moved, because the mirrored twin below is built from the same track.
    tracks.push_back(track);
    if (const Data twin = data["mirror"]) {
        track.joint = UseJoint(set, twin.As<std::string>(), data);
        // The twin's shift comes on top of the track's own: phase 0.25 with mirrorPhase 0.5 puts
        // the twin at 0.75.
        track.phase += data.Get("mirrorPhase", 0.0f);
        track.mirrored = true;
        tracks.push_back(std::move(track));
    }
}

Clip ReadClip(AnimationSet& set, const Data& root, const Data& state, int depth) {
    state.AllowOnly({"extends", "length", "fade", "loop", "next", "joints"});
    Clip clip{.fade = root.Get("fade", kUsualFade)};
    if (const Data base = state["extends"]) {
        const Data parent = root["states"][base.As<std::string>()];
        // States that extend each other in a circle would recurse without end. The depth limit
        // stops them with the same error as an unknown name.
        if (!parent || depth > kDeepestNesting) base.Fail("expected the name of another state");
        clip = ReadClip(set, root, parent, depth + 1);
    }
    // The parent's clip has replaced this one whole, name included, so the name must be set after
    // it.
    clip.name = state.Key();
    clip.length = state.Get("length", clip.length);
    if (clip.length <= 0) state["length"].Fail("expected a time above 0");
    clip.fade = state.Get("fade", clip.fade);
    clip.next = state.Get("next", clip.next);
    // A clip with a follower plays once by default, since one that loops never finishes and so
    // never hands over. This needs `next` to be settled first; an explicit "loop" overrides it.
    clip.loops = state.Get("loop", clip.loops && clip.next.empty());

    std::vector<JointTrack> tracks;
    for (const Data& joint : state["joints"].Members()) {
        for (const Data& layer : OneOrMany(joint)) AddTracks(set, tracks, layer, clip.loops);
    }
    // Naming a joint replaces all that the parent did with it, mirrored tracks included, while
    // joints left out keep their inherited tracks. The new tracks are held apart until now so that
    // this does not erase them too.
    std::erase_if(clip.tracks, [&](const JointTrack& inherited) {
        return std::ranges::find(tracks, inherited.joint, &JointTrack::joint) != tracks.end();
    });
    clip.tracks.insert(clip.tracks.end(), tracks.begin(), tracks.end());
    return clip;
}

/// "Run", "!Run", "speed>0.5" or "speed<0.5".
Condition ReadCondition(const Data& data) {
    const auto text = data.As<std::string>();
    // "!Run" becomes a test for below the default threshold of 0.5, so it passes at 0 and fails at
    // 1.
    if (text.starts_with('!')) return {text.substr(1), false};
    const std::size_t sign = text.find_first_of("<>");
    if (sign == std::string::npos) return {text};
    Condition condition{text.substr(0, sign), text[sign] == '>'};
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data() + sign + 1, end, condition.threshold);
    // Refuses both a missing number, as in "speed>", and text after it, as in "speed>2x".
    if (parsed.ec != std::errc() || parsed.ptr != end) data.Fail("expected a number after the sign");
    return condition;
}

std::string StateName(const AnimationSet& set, const Data& data) {
    auto name = data.As<std::string>();
    if (!set.Find(name)) data.Fail("no state is named \"" + name + "\"");
    return name;
}

AnimationSet ReadSet(const Data& data) {
    data.AllowOnly({"states", "transitions", "fade", "start", "speed", "randomStart", "enabled", "params"});
    AnimationSet set;
    for (const Data& state : data["states"].Members()) set.clips.push_back(ReadClip(set, data, state, 0));
    if (set.clips.empty()) data["states"].Fail("expected at least one state");
    // A second pass, because a state may name as its next one that stands later in the data.
    for (const Data& state : data["states"].Members()) {
        if (const Data next = state["next"]) StateName(set, next);
    }
    for (const Data& item : data["transitions"].Items()) {
        item.AllowOnly({"from", "to", "when"});
        Transition transition{.to = StateName(set, item["to"])};
        for (const Data& from : OneOrMany(item["from"])) transition.from.push_back(StateName(set, from));
        for (const Data& when : OneOrMany(item["when"])) transition.conditions.push_back(ReadCondition(when));
        set.transitions.push_back(std::move(transition));
    }
    return set;
}

}  // namespace

void JointTrack::AddTo(JointPose& pose, float progress, bool loops) const {
    const float time = progress * cycles + phase;
    // In a loop the keys repeat with the waves, `cycles` times per clip. A clip that plays once
    // runs through its keys once, and `cycles` then affects only waves, hops and spin.
    const float along = loops ? Repeat(time, 1) : progress + phase;
    const float wave = std::sin(2 * kPi * time);
    const Vec3 flip = mirrored ? Vec3(-1, 1, 1) : kOne;
    // The absolute sine makes one arch per unit of time, touching 0 at whole values and peaking at
    // 0.5.
    pose.position += flip * (Vec3(position.At(along)) + bob * wave + hop * std::abs(std::sin(kPi * time)));
    // Mirrored, the factor is (1, -1, -1): a reflection across x keeps turns about x and reverses
    // those about y and z.
    pose.rotation += flip * flip.x * (Vec3(rotation.At(along)) + swing * wave + spin * time);
    // Scales multiply where the others add, so tracks of 1.5 and 2 on one joint give 3.
    pose.scale *= Vec3(scale.At(along)) + pulse * wave;
}

const Clip* AnimationSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

const AnimationSet& ReadAnimationSet(const Data& data) {
    static std::unordered_map<const void*, std::pair<Data, AnimationSet>> known;
    // The test comes first because the arguments of try_emplace would read the set even when it is
    // known. Animators keep pointers into these sets, which hold because the map does not move its
    // elements as it grows.
    if (!known.contains(data.Identity())) known.try_emplace(data.Identity(), data, ReadSet(data));
    return known.at(data.Identity()).second;
}

}  // namespace Engine
