// The shipped program, not the test driver: it opens a real window, answers a mouse moved from outside, keeps what was
// played, and quits when the window system asks it to.

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/storage/safe_file.h"
#include "support/scratch_folder.h"
#include "support/shell.h"

namespace {

TEST(RealWindow, AMouseStartsTheRaceAndTheGameQuitsCleanlyKeepingIt) {
    const ScratchFolder folder;
    const ShellResult result =
        RunShell(fmt::format("'{}' {} '{}'", REAL_WINDOW_SCRIPT, Program("jandor"), folder.Path().string()));
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("quit cleanly"), std::string::npos) << result.output;

    const Engine::Json stored = Engine::ReadStoredObject(folder / "preferences.json");
    EXPECT_EQ(stored.value("level_play_count_1", 0), 1) << stored.dump();
}

}  // namespace
