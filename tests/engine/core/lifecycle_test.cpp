/*
 * Checks the order in which objects and components live through frames, by means of probes that
 * note each hook in a shared diary. A test builds a few probes, hangs actions on some of their
 * hooks, steps the runtime and compares the diary. `TakeDiary` also empties it, so it is called
 * before a step to drop the notes of the setup. The later tests apply the same scheme to events,
 * scene loads and parents.
 */
#include "engine/runtime/runtime.h"
#include "probe.h"

namespace {

using testing::AllOf, testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::Not, testing::StartsWith;
using LifecycleTest = CoreTest;

// 0.03 seconds hold one fixed step of 0.02, hence a single "step" each. The delayed call comes
// between the frame hooks and the late ones. Although `a` is destroyed in its frame hook, it still
// gets its late hook, and its child goes with it at the end of the frame.
TEST_F(LifecycleTest, HooksRunPhaseByPhaseInTheOrderOfCreation) {
    Object& a = SpawnJson(R"({"name": "a", "Probe": {}, "children": [{"name": "b", "Probe": {}}]})");
    EXPECT_EQ(TakeDiary(), "a.create a.enable b.create b.enable");
    Probe& probe = a.Require<Probe>();
    probe.After(0, [&] { probe.Note("delayed"); });
    probe.at["frame"] = [&] { a.Destroy(); };
    Runtime::Step(0.03f);
    EXPECT_EQ(TakeDiary(),
              "a.first b.first a.step b.step a.frame b.frame a.delayed a.late b.late "
              "a.disable b.disable a.destroy b.destroy");
}

TEST_F(LifecycleTest, AHiddenObjectHasItsSettingsButWaitsToBeShown) {
    Object& a = SpawnJson(R"({"active": false, "children": [{"name": "b", "Probe": {"size": 3}}]})");
    // Never shown, so it is destroyed without a single hook, not even "destroy".
    SpawnJson(R"({"name": "never", "active": false, "Probe": {}})").Destroy();
    Frames(2);
    EXPECT_EQ(TakeDiary(), "");
    // The settings are applied at spawning, and a search from the parent reaches hidden children,
    // while `FindObject` passes them over.
    EXPECT_EQ(a.GetInChildren<Probe>()->size, 3);
    EXPECT_FALSE(FindObject("b"));

    // Creation and the first-frame hook happen once, at the first showing; later ones only enable.
    // A step of 0 seconds leaves out the fixed steps.
    for (const char* expected :
         {"b.create b.enable b.first b.frame b.late b.disable", "b.enable b.frame b.late b.disable"}) {
        a.Show();
        Runtime::Step(0);
        a.Hide();
        EXPECT_EQ(TakeDiary(), expected);
    }
}

TEST_F(LifecycleTest, ARefEmptiesAtTheEndOfTheFrameAndItsUseIsALoggedError) {
    Probe& user = NewProbe("user");
    Object& parent = Object::Create("parent");
    const Ref<Probe> child = NewProbe("child", &parent);
    parent.Destroy();
    // Destroying twice must do no more than once. The object lives until the frame ends, so the
    // reference still holds.
    parent.Destroy();
    EXPECT_TRUE(child);
    Frames(1);
    EXPECT_FALSE(child);

    // Using the emptied reference ends only this hook: the error is logged under the user's name,
    // and the rest of the frame goes on.
    user.at["frame"] = [child] { child->Note("ghost"); };
    NewProbe("next");
    Frames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Probe on \"user\": ")));
    EXPECT_THAT(TakeDiary(), EndsWith("user.frame next.frame user.late next.late"));
}

TEST_F(LifecycleTest, OnlyShownComponentsAreWalkedAndOneShownDuringAWalkJoinsItInItsPlace) {
    Probe &early = NewProbe("early"), &a = NewProbe("a"), &late = NewProbe("late"), &fresh = NewProbe("fresh");
    fresh.Self().Hide();
    Frames(1);
    for (Probe* probe : {&early, &late}) probe->Self().Hide();
    TakeDiary();

    // The walk has passed `early`, so it gets only its late hook in this frame, while `late` still
    // gets both. `fresh` was hidden before its first frame, so it waits for the next step, where
    // its first-frame hook comes before the others.
    a.at["frame"] = [&] {
        for (Probe* probe : {&early, &late, &fresh}) probe->Self().Show();
    };
    Runtime::Step(0);
    EXPECT_EQ(TakeDiary(),
              "a.frame early.enable late.enable fresh.enable late.frame "
              "early.late a.late late.late");

    a.at["frame"] = [&] { late.Self().Hide(); };
    Runtime::Step(0);
    EXPECT_EQ(TakeDiary(), "fresh.first early.frame a.frame late.disable fresh.frame early.late a.late fresh.late");
}

/// Has one hook of every frame of its own.
struct LateOnly : Component {
    void OnLateFrame() override { Probe::diary += " " + Self().name + ".late"; }
};
/// Has every hook, from the probe between it and `Component`.
struct FromProbe : Probe {};

// `b` shows up in the late phase alone, `c` inherits every hook through `Probe`, and `d` has none
// to call.
TEST_F(LifecycleTest, EachHookOfTheFrameReachesTheTypesThatHaveItAndOnlyThose) {
    NewProbe("a");
    Object::Create("b").Add<LateOnly>();
    Object::Create("c").Add<FromProbe>();
    Object::Create("d").Add<Component>();
    TakeDiary();
    Runtime::Step(0.03f);
    EXPECT_EQ(TakeDiary(), "a.first c.first a.step c.step a.frame c.frame a.late b.late c.late");
}

// A search for `Probe` also finds the types derived from it, but not `LateOnly`, which is no
// probe.
TEST_F(LifecycleTest, ASearchByTypeFindsItsKinAmongShownObjectsInTheOrderOfCreation) {
    const auto names = [] {
        std::vector<std::string> found;
        for (const Probe* probe : FindComponents<Probe>()) found.push_back(probe->Self().name);
        return found;
    };
    Object::Create("c1").Add<FromProbe>();
    NewProbe("p1");
    Object::Create("late").Add<LateOnly>();
    Object::Create("c2").Add<FromProbe>();
    Probe& hidden = NewProbe("hidden");
    hidden.Self().Hide();
    Probe& gone = NewProbe("gone");
    EXPECT_THAT(names(), ElementsAre("c1", "p1", "c2", "gone"));
    EXPECT_EQ(FindComponent<FromProbe>()->Self().name, "c1");

    gone.Self().Destroy();
    FindObject("c1")->Destroy();
    Frames(1);
    NewProbe("p2");
    // Takes its place by creation, before `p2`, not by the moment it was shown.
    hidden.Self().Show();
    EXPECT_THAT(names(), ElementsAre("p1", "c2", "hidden", "p2"));
}

TEST_F(LifecycleTest, ASearchForLiveComponentsLeavesOutTheHiddenAndTheDisabledAndKeepsTheOrderOfCreation) {
    // The type is passed as an argument because a lambda's template parameter is awkward to name
    // in a call.
    const auto names = []<class T>(std::type_identity<T>) {
        std::vector<std::string> found;
        for (const T* component : FindLiveComponents<T>()) found.push_back(component->Self().name);
        return found;
    };
    auto& off = Object::Create("off").Add<FromProbe>();
    off.SetEnabled(false);
    NewProbe("p1");
    Object& hidden = Object::Create("hidden");
    hidden.Add<FromProbe>();
    hidden.Hide();
    Object::Create("c1").Add<FromProbe>();
    EXPECT_THAT(names(std::type_identity<Probe>()), ElementsAre("p1", "c1"));

    FindObject("p1")->Destroy();
    Frames(1);
    hidden.Show();
    // Enabled last of all, yet listed first, as it was created first.
    off.SetEnabled(true);
    EXPECT_THAT(names(std::type_identity<FromProbe>()), ElementsAre("off", "hidden", "c1"));
    EXPECT_THAT(names(std::type_identity<Probe>()), ElementsAre("off", "hidden", "c1"));
}

TEST_F(LifecycleTest, HooksMayCreateAndDestroyWhileTheWorldIsWalked) {
    Probe& a = NewProbe("a");
    const Ref<Probe> b = NewProbe("b");
    Ref<Probe> orphan;
    a.at["frame"] = [&] {
        for (int i = 0; i < 100; ++i) NewProbe("new");
        a.Self().Destroy();
    };
    // `b` is destroyed while the frame's destructions are under way, and is then given a new
    // child. Both must still go in this frame, which leaves just the 100 new probes.
    a.at["destroy"] = [&] {
        b->Self().Destroy();
        orphan = NewProbe("orphan", &b->Self());
    };
    Frames(1);
    EXPECT_THAT(TakeDiary(), AllOf(HasSubstr("orphan.destroy"), Not(HasSubstr("new.late"))));
    EXPECT_FALSE(b || orphan);
    EXPECT_EQ(AllComponents().size(), 100u);
}

TEST_F(LifecycleTest, APausedGameTellsItsComponentsOnceAndRunsNoFrames) {
    NewProbe("a");
    TakeDiary();
    Runtime::SetPaused(true);
    // The second call changes nothing and so must not be told to the components again.
    Runtime::SetPaused(true);
    Frames(3);
    Runtime::SetPaused(false);
    EXPECT_EQ(TakeDiary(), "a.pause a.resume");
}

TEST_F(LifecycleTest, ListenersMayJoinLeaveAndFailDuringARaise) {
    Event<int> event;
    Probe &a = NewProbe("a"), &b = NewProbe("b"), &c = NewProbe("c"), &d = NewProbe("d");
    const auto listen = [&](Probe& probe) {
        event.Subscribe(&probe, [&probe](int n) { probe.Note(std::to_string(n)); });
    };
    for (Probe* probe : {&a, &b, &c}) listen(*probe);
    // Runs in the first raise only, since it is keyed by the note "1". `b` is dropped before its
    // turn and `d` has to wait for the next raise, while `c` is still called after the exception.
    a.at["1"] = [&] {
        event.Unsubscribe(&b);
        listen(d);
        throw std::runtime_error("oops");
    };
    TakeDiary();
    event.Raise(1);
    EXPECT_EQ(TakeDiary(), "a.1 c.1");
    EXPECT_THAT(TakeErrors(), ElementsAre("Probe on \"a\": oops"));

    // Never unsubscribes; the event must let go of a destroyed listener by itself.
    c.Self().Destroy();
    Frames(1);
    TakeDiary();
    event.Raise(2);
    EXPECT_EQ(TakeDiary(), "a.2 d.2");
}

TEST_F(LifecycleTest, ASceneLoadLeavesOnlyWhatIsKeptAndRestoresTime) {
    Scenes::SetList({{"A", [] { NewProbe("inA"); }}, {"B", [] { NewProbe("inB"); }}});
    Probe& old = NewProbe("old");
    const Ref<Probe> kept = NewProbe("kept", &old.Self());
    // Also takes it out of `old`, which would otherwise pull it along; below it is a root object.
    kept->Self().KeepAcrossScenes();
    // An object made while the old scene is torn down belongs to that scene and must not reach the
    // new one.
    old.at["destroy"] = [] { Object::Create("lastPuff"); };
    Time::SetSlowMotion(0.2f);
    Scenes::Load("A");
    // A load waits for the frame, so the later request replaces "A", whose objects are never made.
    // The unknown name throws at once and leaves "B" pending.
    Scenes::Load("B");
    EXPECT_THROW(Scenes::Load("C"), ContentError);
    Frames(1);

    EXPECT_EQ(Scenes::ActiveName(), "B");
    EXPECT_THAT(TakeDiary(), EndsWith("old.destroy inB.create inB.enable"));
    EXPECT_THAT(RootObjects(), ElementsAre(&kept->Self(), FindObject("inB")));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedStep(), 0.02f);
}

TEST_F(LifecycleTest, ChangingParentKeepsTheWorldPoseAndFollowsTheNewOne) {
    Object& parent = SpawnJson(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    Object& child = SpawnJson(R"({"position": [5, 0, 0]})");
    child.SetParent(&parent);
    // The child lies 4 along x from the parent. Undoing the turn of 90 degrees makes that 4 along
    // z, and undoing the scale of 2 makes it 2.
    EXPECT_TRUE(Near(child.LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(Near(child.WorldScale(), kOne));
    parent.SetEuler(kZero);
    // With the turn gone, the local (0, 0, 2) doubled and added to (1, 0, 0) gives (1, 0, 4).
    EXPECT_TRUE(Near(child.Position(), {1, 0, 4}));
    // A parent under its own child would form a ring.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

}  // namespace
