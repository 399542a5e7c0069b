/*
 * Checks that bodies whose layer meets nothing else that moves are simulated in lanes, and that
 * this doesn't show in how they behave. Scatter sets the layer rules and builds the floor and the
 * pieces, and InLanes tells how many bodies the lanes hold at that moment. The tests then move or
 * remove the floor, cast rays, or change the layer rules, and compare both the count and the
 * resting heights.
 */
#include <fmt/core.h>

#include "engine/physics/simulation/space.h"
#include "physics_fixture.h"

using testing::Contains;
namespace {

constexpr int kDebris = 5;  ///< Meets only what stands still: bodies on it step in lanes.

// Adds up the members of every lane in the simulation's space; a body that is stepped elsewhere
// isn't counted.
int InLanes() {
    int count = 0;
    for (const auto& lane : Engine::Simulation::Space::Get().lanes) count += lane->members;
    return count;
}

}  // namespace

class LaneTest : public PhysicsTest {
protected:
    /// Pieces that meet neither each other nor the crate's layer, above a floor that they do meet.
    std::vector<Object*> Scatter(int count) {
        Physics::IgnoreLayerCollision(kDebris, kDebris);
        Physics::IgnoreLayerCollision(kDebris, 0);
        floor = &SpawnJson(
            R"({"name": "floor", "layer": 6, "position": [0, -0.5, 0], "collider": {"size": [200, 1, 200]}})");
        std::vector<Object*> pieces;
        for (int i = 0; i < count; ++i) {
            // Pieces stand 2 apart and start at heights 2, 3 and 4 in turn, so piece 3 is at x = 6
            // and height 2.
            pieces.push_back(&SpawnJson(fmt::format(
                R"({{"name": "piece{}", "layer": 5, "position": [{}, {}, 0], "body": {{}}, "collider": {{}}}})", i,
                2 * i, 2 + i % 3)));
        }
        return pieces;
    }

    Object* floor = nullptr;
};

TEST_F(LaneTest, BodiesThatMeetNothingElseThatMovesLandOnTheFloorThereAndAreToldOfIt) {
    // Enough of them to be shared among workers.
    const std::vector<Object*> pieces = Scatter(30);
    const auto& witness = pieces.back()->Add<Witness>();
    Run(3);
    EXPECT_EQ(InLanes(), 30);
    for (const Object* piece : pieces) EXPECT_NEAR(piece->Position().y, 0.5f, 0.05f) << piece->name;
    EXPECT_THAT(witness.heard, Contains("piece29 hit floor"));

    const auto hit = Physics::Raycast({{6, 10, 0}, -kUp}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Self().name, "piece3");
    // A cube of side 1 that rests at 0.5 has its top at 1: rays find bodies in lanes too.
    EXPECT_NEAR(hit->point.y, 1, 0.05f);

    // A rule that puts one elsewhere is followed there, while another body comes.
    pieces[3]->SetPosition({6, 4, 5});
    const Object& crate = SpawnJson(R"({"position": [-6, 4, 0], "body": {}, "collider": {}})");
    Run(2);
    EXPECT_TRUE(Near(pieces[3]->Position(), {6, 0.5f, 5}, 0.05f));
    EXPECT_TRUE(Near(crate.Position(), {-6, 0.5f, 0}, 0.05f));
    // The crate's layer still meets itself, so the crate isn't counted and the pieces remain 30.
    EXPECT_EQ(InLanes(), 30);
}

TEST_F(LaneTest, AFloorThatMovesCarriesThemAndOneThatGoesLetsThemFall) {
    const std::vector<Object*> pieces = Scatter(4);
    Run(2);
    // 60 frames at 0.5 a second lift the floor by 0.5, and the resting pieces from 0.5 to 1.
    Drag(*floor, kUp * 0.5f, 60);
    Run(0.5f);
    for (const Object* piece : pieces) EXPECT_NEAR(piece->Position().y, 1, 0.05f) << piece->name;
    floor->Require<Collider>().SetEnabled(false);
    Run(0.5f);
    // Falling for half a second covers about 1.2, enough to get from 1 to below 0 if the pieces
    // let go at once.
    for (const Object* piece : pieces) EXPECT_LT(piece->Position().y, 0) << piece->name;
}

TEST_F(LaneTest, ABodyThatComesToMeetAnotherLeavesItsLaneAndIsHit) {
    const std::vector<Object*> pieces = Scatter(1);
    Object& crate = SpawnJson(R"({"name": "crate", "position": [0, 5, 0], "body": {}, "collider": {}})");
    Run(0.1f);
    EXPECT_EQ(InLanes(), 1);
    // Lets the two layers meet again while both bodies are in the air, so the piece has to leave
    // its lane before the crate reaches it.
    Physics::IgnoreLayerCollision(kDebris, 0, false);
    Run(3);
    EXPECT_EQ(InLanes(), 0);
    EXPECT_NEAR(pieces.front()->Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(crate.Position().y, 1.5f, 0.05f) << "it rests on the piece";
}
