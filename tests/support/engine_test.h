#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prelude.h"

/// A running engine with an empty scene and a data folder of its own. An error in the log fails the test, unless the
/// test takes it. Every test has a process to itself, so run them with ctest or one at a time.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    static void Frames(int count);
    /// Lets real seconds pass at 60 frames a second.
    static void Run(float seconds);
    static Object& SpawnJson(std::string_view text, Object* parent = nullptr);
    /// Presses and releases the pointer, in screen units.
    static void Tap(Vec2 position);

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    std::filesystem::path dataFolder;
    std::vector<std::string> infos;
    std::vector<std::string> warnings;

private:
    std::vector<std::string> errors;
};

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
