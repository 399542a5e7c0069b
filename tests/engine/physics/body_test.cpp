/*
 * Lets bodies fall, collide, be pushed and be carried by parents, then checks where they end up
 * and what they were told. Each test spawns its objects from JSON, advances time with Run or
 * Frames, and compares poses, velocities or a Witness's record with values worked out by hand.
 * Contacts and motion come from the steps taken while time advances, so expectations follow such a
 * call.
 */
#include "engine/physics/hinge_joint.h"
#include "physics_fixture.h"

using testing::ElementsAre;
using BodyTest = PhysicsTest;

TEST_F(BodyTest, FallsLandsAndTellsBothSidesOnce) {
    const auto& floor = SpawnFloor().Add<Witness>();
    // The base's underside starts at 4.905, which takes one second to fall at 9.81, so it lands at
    // 9.81 a second. The colliders belong to children, yet the crate that carries the body is
    // told.
    Object& crate = SpawnJson(R"({"position": [3, 5.405, 0], "body": {}, "children": [{"name": "base", "collider": {}},
        {"name": "lid", "position": [0, 1, 0], "collider": {"size": 0.5}}]})");
    const auto& witness = crate.Add<Witness>();
    Run(3);
    EXPECT_TRUE(Near(crate.Position(), {3, 0.5f, 0}, 0.05f));
    EXPECT_THAT(witness.heard, ElementsAre("base hit floor"));
    EXPECT_THAT(floor.heard, ElementsAre("floor hit base"));
    EXPECT_TRUE(Near(witness.contact.normal, kUp));
    EXPECT_TRUE(Near(floor.contact.normal, -kUp));
    EXPECT_TRUE(Near(witness.relativeVelocity, kUp * 9.81f, 0.3f));

    crate.Require<Body>().AddForce(kUp * 8.0f, ForceMode::VelocityChange);
    Run(0.3f);
    EXPECT_EQ(witness.heard.back(), "left floor");
}

TEST_F(BodyTest, AForceLastsOneStepAndEachModeTreatsMassItsOwnWay) {
    using enum ForceMode;
    // 100 on a mass of 4 for one step of 0.02 gives 100 / 4 * 0.02 = 0.5 as a force and 100 * 0.02
    // = 2 as an acceleration. An impulse gives 100 / 4 = 25, without the step's length. The frozen
    // y axis swallows the upward half of the push.
    for (const auto& [mode, speed] :
         {std::pair(Force, 0.5f), {Acceleration, 2}, {Impulse, 25}, {VelocityChange, 100}}) {
        auto& body = SpawnJson(R"({"body": {"mass": 4, "gravity": false, "freezePosition": "y"}})").Require<Body>();
        body.AddForce({100, 100, 0}, mode);
        Run(0.5f);
        EXPECT_TRUE(Near(body.Velocity(), kRight * speed));
    }
    auto& body = SpawnJson(R"({"position": [0, 0, 5], "body": {"gravity": false, "drag": 1}})").Require<Body>();
    // At distance 5 of a radius of 10 half the impulse is left, 5, and a second of drag 1 shrinks
    // it to 5 / e, about 1.84.
    body.AddExplosionForce(10, kZero, 10, 0, Impulse);
    Run(1);
    EXPECT_TRUE(Near(body.Velocity(), kForward * 5.0f / std::numbers::e_v<float>, 0.05f));
}

TEST_F(BodyTest, FallsSmoothlyAndUnhinderedWhileARuleMovesItsParent) {
    SpawnFloor();
    Object& root = Object::Create("root");
    Object& racer = SpawnJson(R"({"position": [0, 6, 0], "collider": {}, "body": {"freezeRotation": "xyz"}})", &root);
    const Object& twin = SpawnJson(R"({"position": [5, 6, 0], "collider": {}, "body": {}})");
    Drag(root, kForward * 12.0f, 3);
    for (int frame = 0; frame < 50; ++frame) {
        const float height = racer.Position().y;
        // The twin has no parent, so any difference in height would come from the root's movement.
        Drag(root, kForward * 12.0f, 1);
        EXPECT_LT(racer.Position().y, height) << "frames without a step move it too";
        EXPECT_NEAR(racer.Position().y, twin.Position().y, 1e-3f);
    }
    Drag(root, kForward * 12.0f, 120);
    // The root has moved far along z by now; a local x and z of 0 show that the racer was carried
    // all the way.
    EXPECT_TRUE(Near(racer.LocalPosition(), {0, 0.5f, 0}, 0.03f));
}

TEST_F(BodyTest, AColliderMovedWithinABodyDrawnBetweenStepsTakesPartInTheNextStep) {
    struct Steps : Component {
        void OnPhysicsStep() override { ++count; }
        int count = 0;
    };
    SpawnFloor();
    Object& crate = SpawnJson(R"({"position": [0, 4, 0], "body": {"gravity": false},
        "children": [{"name": "leg", "collider": {"size": 0.5}}]})");
    const auto& witness = crate.Add<Witness>();
    const auto& steps = crate.Add<Steps>();
    crate.Require<Body>().SetVelocity({0, 0, 3});
    Frames(7);
    ASSERT_TRUE(witness.heard.empty());

    // The leg's centre goes to height 0.1, so its lower side, at -0.15, is inside the floor.
    crate.Require("leg").SetLocalPosition({0, -3.9f, 0});
    // Stops at the first frame that brought a step, so the contact has to come from that very
    // step.
    for (const int before = steps.count; steps.count == before;) Frames(1);
    EXPECT_THAT(witness.heard, ElementsAre("leg hit floor"));
}

TEST_F(BodyTest, SwitchesBetweenKinematicAndDynamicAndWakesWhenItsSupportGoes) {
    Object& floor = SpawnFloor();
    Object& car = SpawnJson(R"({"position": [0, 2, 0], "collider": {}, "body": {"kinematic": true}})");
    auto& body = car.Require<Body>();
    body.MovePosition({1, 3, 0});
    Run(0.5f);
    EXPECT_TRUE(Near(car.Position(), {1, 3, 0}));
    body.SetKinematic(false);
    Run(3);
    EXPECT_NEAR(car.Position().y, 0.5f, 0.03f);
    floor.Destroy();
    // The car has long been at rest. If it didn't wake it would stay at 0.5; half a second of
    // falling takes it to about -0.7.
    Run(0.5f);
    body.SetKinematic(true);
    const Vec3 held = car.Position();
    Run(0.5f);
    EXPECT_LT(held.y, 0);
    // Exact equality: nothing of the falling speed may survive the switch to kinematic.
    EXPECT_EQ(car.Position(), held);
}

TEST_F(BodyTest, SurvivesMeshesThatAreEmptyFlatOrASinglePoint) {
    SpawnFloor();
    const MeshData point{.vertices = std::vector<Vertex>(3), .indices = {0, 1, 2}};
    Object& piece = SpawnJson(R"({"position": [0, 1, 0], "body": {}})");
    auto& collider = piece.Add<Collider>();
    // The empty mesh has to come last: with nothing to collide, the piece drops through the floor
    // and doesn't come back up.
    for (const MeshPtr& mesh : {Square(), std::make_shared<Mesh>(point), std::make_shared<Mesh>()}) {
        collider.SetMesh(mesh, true);
        Run(1);
        EXPECT_EQ(piece.Position().y > -0.1f, !mesh->Geometry().indices.empty());
    }
}

TEST_F(BodyTest, AMotorDrivesACartForwardWhileItsWheelsChangeShape) {
    SpawnFloor();
    Object& cart = SpawnJson(R"({"position": [0, 0.5, 0], "body": {"mass": 4}, "collider": {"size": [1, 0.2, 2]},
        "children": [{"at": [[-1, 0, -1], [1, 0, -1], [-1, 0, 1], [1, 0, 1]], "collider": {"radius": 0.5, "friction": 2},
            "body": {}, "hinge": {"motor": true, "speed": 180, "force": 20}}]})");
    Run(2);
    // 180 degrees a second is pi radians, times the radius of 0.5 gives about 1.57 along the
    // ground. With 0.6 it becomes about 1.88.
    EXPECT_TRUE(Near(cart.Require<Body>().Velocity(), kForward * kPi * 0.5f, 0.1f));
    for (Object* wheel : cart.Children()) wheel->Require<Collider>().SetRadius(0.6f);
    Run(2);
    EXPECT_TRUE(Near(cart.Require<Body>().Velocity(), kForward * kPi * 0.6f, 0.1f));
    EXPECT_TRUE(Near(cart.Child(3).LocalPosition(), {1, 0, 1}, 0.02f));

    // Switches off the body that the hinges hold on to, then removes a wheel. Nothing is compared
    // here; the steps only have to run through.
    cart.Require<Body>().SetEnabled(false);
    Run(0.2f);
    cart.Child(0).Destroy();
    Run(0.2f);
}
