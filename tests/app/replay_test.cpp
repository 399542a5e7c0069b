// The same seed and the same input give the same game: two runs of one script draw the same pictures, and another
// seed plays differently.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/scratch_folder.h"
#include "support/shell.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Starts the game on an empty folder, lets random taps and drags loose on the race, and returns its two pictures.
std::vector<std::string> Play(int seed) {
    const ScratchFolder folder;
    const fs::path early = folder / "early.png";
    const fs::path late = folder / "late.png";
    const std::string script =
        "until JandorScene 5\nmonkey 4\nshot " + early.string() + "\nmonkey 6\nshot " + late.string() + "\n";
    const ShellResult result = RunPlaytest(folder.Path(), "--seed " + std::to_string(seed), script);
    EXPECT_EQ(result.status, 0) << result.output;
    return {ReadBytes(early), ReadBytes(late)};
}

TEST(Replay, TheSameSeedAndInputGiveTheSamePicturesAndAnotherSeedDoesNot) {
    const std::vector<std::string> first = Play(7);
    ASSERT_FALSE(first[0].empty());
    ASSERT_FALSE(first[1].empty());
    EXPECT_TRUE(first == Play(7));
    EXPECT_FALSE(first == Play(8));
}

}  // namespace
