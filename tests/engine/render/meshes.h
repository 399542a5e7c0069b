#pragma once

#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

/// A white, matt square of side 1 that faces -z, towards a camera that has not been turned.
inline MeshPtr Square() {
    MeshData square{{}, {0, 1, 2, 0, 2, 3}};
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        square.vertices.push_back({Vec3(uv - 0.5f, 0), -kForward, uv, {}, {.gloss = 0}});
    }
    return std::make_shared<Mesh>(square);
}

/// Spawns the template text, and gives a square to every object in it that has a material.
inline Object& SpawnSquares(std::string_view text) {
    return Spawn(Data::Parse(text), nullptr, [](Object& root) {
        for (MeshRenderer* renderer : root.AllInChildren<MeshRenderer>()) renderer->mesh = Square();
    });
}
