/*
 * Checks three singleton bases that differ in what happens when no instance exists, along with the
 * object pool built on one of them and the list shuffle. The sample types count their awakenings
 * and frames in shared globals, which is how a duplicate that wakes or runs by mistake shows up.
 * Scenes are spawned from JSON under the names the types were registered with, so registration has
 * to come first.
 */
#include "frame/singletons.h"

#include <gmock/gmock.h>

#include <set>

#include "frame/list_extensions.h"
#include "frame/object_pool.h"
#include "support/engine_test.h"

namespace Sample {

// Both tests that read these counters expect them to start at zero and nothing here resets them,
// so each test needs a process of its own.
int awakenings = 0;
int frames = 0;

struct Boss : Singleton::Singleton<Boss> {
    void OnAwakeEvent() override { ++awakenings; }
    void OnFrame() override { ++frames; }
};

struct Clerk : Tools::Helpers::Singleton<Clerk> {
    void OnAwake() override { ++awakenings; }
};

struct Guide : project::climber::Singleton<Guide> {};

struct Spark : Component {};

}  // namespace Sample

namespace {

using namespace Sample;
using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheFirstInstanceWinsAndOnlyAKeptOneOutlivesItsScene) {
    RegisterComponent<Boss>("Boss");
    RegisterComponent<Clerk>("Clerk");
    Scenes::SetList(
        {{"Office",
          [] { SpawnJson(R"({"children": [{"Boss": {"DontDestroyLoad": true}}, {"Clerk": {}}, {"Clerk": {}}]})"); }}});
    // This base answers with an empty reference when there is no instance, while Boss creates one
    // on demand.
    EXPECT_FALSE(Clerk::Instance());
    Scenes::Load(0);
    Frames(1);
    const Ref<Boss> boss = Boss::Instance();
    const Ref<Clerk> clerk = Clerk::Instance();
    // One Boss and the first Clerk woke; the second Clerk in the scene is a duplicate and must
    // not.
    EXPECT_EQ(awakenings, 2);
    Scenes::Reload();
    Frames(2);

    EXPECT_EQ(boss, &Boss::Instance());
    // The reference does not keep its object alive: the old Clerk went with its scene, and the new
    // one makes the third awakening. The kept Boss is still the same object.
    EXPECT_FALSE(clerk);
    EXPECT_TRUE(Clerk::Instance());
    EXPECT_EQ(awakenings, 3);
    EXPECT_EQ(frames, 2) << "the duplicate must not get a frame";
    EXPECT_EQ(AllComponents().size(), 2u);
}

TEST_F(SingletonTest, AMissingInstanceIsCreatedUnderItsTypesName) {
    EXPECT_EQ(Boss::Instance().Self().name, "[Singleton] Sample::Boss");
    EXPECT_EQ(awakenings, 1);
    EXPECT_THAT(infos,
                testing::ElementsAre(testing::StartsWith("[Singleton] An instance of 'Sample::Boss' was created: ")));

    // This base also creates a missing instance, but names it after the bare type, without prefix
    // or namespace.
    EXPECT_EQ(Guide::Instance().Self().name, "Guide");
    Guide::Instance().Self().Destroy();
    Frames(1);
    // Once the created instance is gone, one placed by hand is taken up instead of a new one being
    // made.
    const Guide& placed = Object::Create("placed").Add<Guide>();
    EXPECT_EQ(&Guide::Instance(), &placed);
}

TEST_F(SingletonTest, ThePoolRefillsInBatchesAndNeverHandsOutACopyTwice) {
    using Pool = Tools::Helpers::GenericObjectPool<Spark>;
    RegisterComponent<Spark>("Spark");
    RegisterComponent<Pool>("Pool");
    SpawnJson(R"({"Pool": {"_objectPrefab": "tests/frame/spark", "_initialPoolSize": 3}})");
    Pool& pool = *Pool::Instance();

    Spark& first = pool.Get();
    EXPECT_FALSE(first.Self().IsActive());
    first.Self().Show();
    pool.ReturnToPool(first);
    // The second return of the same copy must be ignored. Otherwise the three calls below could
    // hand out one copy twice and the set would hold fewer than three.
    pool.ReturnToPool(first);
    EXPECT_FALSE(first.Self().IsActive());
    std::set<Spark*> taken{&pool.Get(), &pool.Get(), &pool.Get()};
    // The pool's own object plus its first 3 copies, all taken now. The next request finds none
    // left and adds another batch of 3, which makes 1 + 6.
    EXPECT_EQ(RootObjects().size(), 1u + 3);
    taken.insert(&pool.Get());
    EXPECT_EQ(taken.size(), 4u);
    EXPECT_EQ(RootObjects().size(), 1u + 6);
}

TEST(ShuffleTest, EveryOrderIsAboutAsLikely) {
    std::map<std::string, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::string letters = "abc";
        Jandor::Scripts::MiniGamePanel::ListExtensions::Shuffle(letters);
        ++seen[letters];
    }
    EXPECT_EQ(seen.size(), 6u);
    // Three letters have 6 orders, so 6000 shuffles give about 1000 each. A shuffle that swaps
    // every place with any other would give some orders 4/27 or 5/27 of the runs, about 889 or
    // 1111, and miss the tolerance.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 100) << order;
}

}  // namespace
