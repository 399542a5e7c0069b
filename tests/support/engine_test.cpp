/*
 * Starts the engine in the constructor and shuts it down in the destructor, with the log caught in
 * three lists in between. Random numbers are seeded and jobs run in lockstep before the runtime
 * starts, and time moves on when a test asks for frames. Errors still listed after shutdown become
 * test failures, so those logged while quitting count as well.
 */
#include "support/engine_test.h"

#include <fmt/core.h>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/jobs/job.h"
#include "engine/runtime/runtime.h"

EngineTest::EngineTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "jandor-test-XXXXXX";
    dataFolder = Application().dataFolder = mkdtemp(pattern.data());
    SetLogSink([this](LogLevel level, std::string_view message) {
        (level == LogLevel::Error ? errors : level == LogLevel::Warning ? warnings : infos).emplace_back(message);
    });
    Random::Seed(1);
    Job::SetLockstep(true);
    Runtime::Start();
}

EngineTest::~EngineTest() {
    Runtime::Quit();
    // The sink holds `this`, so it must be gone before the object is.
    SetLogSink({});
    for (const std::string& error : errors) ADD_FAILURE() << "logged error: " << error;
    std::filesystem::remove_all(dataFolder);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) Runtime::Step(kFrame);
}

void EngineTest::Run(float seconds) {
    // Rounds to the nearest whole frame: 0.5 seconds are 30 frames, 1.1 seconds are 66.
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

Object& EngineTest::SpawnJson(std::string_view text, Object* parent) {
    return Spawn(Data::Parse(text), parent);
}

void EngineTest::Tap(Vec2 position) {
    Input::PostPress(position);
    Input::PostRelease();
    Frames(2);
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}
