#pragma once

#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "support/engine_test.h"

/// Writes down the contacts that its object is told of.
class Witness : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.Self().name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Self().name); }
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back(collision.own.Self().name + " hit " + collision.other.Self().name);
        contact = collision.contacts.front();
        relativeVelocity = collision.relativeVelocity;
    }
    void OnCollisionExit(const Collision& collision) override {
        heard.push_back("left " + collision.other.Self().name);
    }

    std::vector<std::string> heard;
    std::function<void(Collider&)> onEnter;
    ContactPoint contact;
    Vec3 relativeVelocity{0};
};

class PhysicsTest : public EngineTest {
protected:
    /// Its top is at height 0.
    static Object& SpawnFloor() {
        return SpawnJson(R"({"name": "floor", "position": [0, -0.5, 0], "collider": {"size": [200, 1, 200]}})");
    }

    /// A square of side 2 that faces up, with uv from 0 to 1 along x and z.
    static MeshPtr Square() {
        MeshData square{.indices = {0, 1, 2, 0, 2, 3}};
        for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            square.vertices.push_back({.position = {uv.x * 2 - 1, 0, uv.y * 2 - 1}, .uv = uv});
        }
        return std::make_shared<Mesh>(square);
    }

    /// Moves an object at `velocity`, once a frame, as a rule of the game would.
    static void Drag(Object& object, Vec3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            object.SetPosition(object.Position() + velocity * kFrame);
            Frames(1);
        }
    }
};
