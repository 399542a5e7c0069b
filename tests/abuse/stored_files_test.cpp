/*
 * Runs the stored-files check against a small table of cases and compares its exit code and its
 * findings on stderr. Each row gets a new pair of scratch folders: Write fills one with the
 * current preferences and the other with the earlier progress line, then Check compares the two.
 */
#include "abuse/stored_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/scratch_folder.h"

namespace {

/// A data folder holding only these preferences, and the progress line of an earlier check beside it.
struct DataFolder {
    ScratchFolder data;
    // Kept apart because the check parses every file of the data folder, and this line is not
    // stored data.
    ScratchFolder aside;

    void Write(const std::string& preferences, const std::string& before) {
        std::ofstream(data / "preferences.json") << preferences;
        std::ofstream(aside / "before") << before << '\n';
    }
    int Check() { return Abuse::CheckStoredFiles(data.Path(), aside / "before"); }
};

TEST(StoredProgress, LevelTemplateWrapsWhileShownLevelGrows) {
    struct Case {
        const char* preferences;
        const char* before;
        int exitCode;
        const char* finding;
    };
    const Case cases[] = {
        // The last template won: the template index wraps to 2, and the shown level goes on.
        {R"({"current_scene": 2, "current_scene_text": 43})", R"({"current_scene": 43, "current_scene_text": 42})", 0,
         ""},
        {R"({"current_scene": 5, "current_scene_text": 4})", R"({"current_scene": 5, "current_scene_text": 5})", 1,
         "current_scene_text went back from 5 to 4"},
        {R"({"gameOpenCounter": 3})", R"({"gameOpenCounter": 4})", 1, "gameOpenCounter went back from 4 to 3"},
    };
    for (const Case& each : cases) {
        DataFolder progress;
        progress.Write(each.preferences, each.before);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int exitCode = progress.Check();
        // The progress line is not compared, but its capture must end here: googletest allows one
        // stdout capture at a time, and the next row starts another.
        testing::internal::GetCapturedStdout();
        const std::string findings = testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, each.exitCode) << each.preferences << '\n' << findings;
        EXPECT_NE(findings.find(each.finding), std::string::npos) << findings;
        // The search above proves only that a text is present, so a passing row must also show
        // that stderr stayed empty.
        if (each.exitCode == 0) {
            EXPECT_EQ(findings, "");
        }
    }
}

}  // namespace
