/*
 * Drives the preferences through their file on disk. OpenWith writes a starting text and opens it;
 * the tests then change values, let frames pass or save by hand, and look at the file or open it
 * again, so that what they read has been through the disk. The warnings gathered by the fixture
 * show how often a failure is reported. The last test stands apart and checks the lock that keeps
 * a folder to one holder.
 */
#include "engine/storage/preferences.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/jobs/job.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/safe_file.h"
#include "support/engine_test.h"

namespace {

using namespace Preferences;
namespace fs = std::filesystem;

class PreferencesTest : public EngineTest {
protected:
    void OpenWith(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before Open reads it.
        std::ofstream(file) << text;
        Open(file);
    }

    const fs::path file = dataFolder / "preferences.json";
};

TEST_F(PreferencesTest, AFramesChangesAreSavedTogetherAndUnknownKeysSurvive) {
    OpenWith(R"({"future": {"list": [1, 2]}, "old": 1})");
    SetInt("coins", 5);
    SetFloat("best", 0.1f);
    // Holds a quote, a line break and a byte that is not valid UTF-8; the text before that byte
    // has to come back unchanged.
    SetString("name", "a \"b\"\n\xff");
    DeleteKey("old");
    EXPECT_THAT(*ReadFile(file), testing::Not(testing::HasSubstr("coins")));
    Frames(1);

    Open(file);
    EXPECT_EQ(GetInt("coins"), 5);
    EXPECT_EQ(GetFloat("best"), 0.1f);
    EXPECT_TRUE(GetString("name").starts_with("a \"b\"\n"));
    EXPECT_FALSE(HasKey("old"));
    EXPECT_EQ(Data::Parse(*ReadFile(file))["future"]["list"].Items().size(), 2u);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PreferencesTest, SavesMadeWhileOneIsWrittenLeaveTheNewestOnDisk) {
    // The writer goes at its own pace, so that saves can come faster than it writes.
    Job::SetLockstep(false);
    OpenWith("{}");
    for (int coins = 1; coins <= 30; ++coins) {
        SetInt("coins", coins);
        Save();
    }
    Settle();
    EXPECT_EQ(Data::Parse(*ReadFile(file)).Get("coins", 0), 30);
    SetInt("coins", 31);
    // The value has to be on disk when Flush returns, with no Settle after it.
    EXPECT_TRUE(Flush());
    EXPECT_EQ(Data::Parse(*ReadFile(file)).Get("coins", 0), 31);
}

TEST_F(PreferencesTest, AValueOfTheWrongTypeOrSizeReadsAsTheDefault) {
    OpenWith(
        R"({"text": "7", "real": 1.5, "huge": 99999999999, "none": null, "list": [], "index": 3, "top": 2147483647})");
    for (const char* key : {"text", "real", "huge", "none", "list", "absent"}) EXPECT_EQ(GetInt(key, -4), -4) << key;
    EXPECT_EQ(GetString("real", "x"), "x");
    EXPECT_EQ(GetFloat("text", 2), 2);
    // An index has to be below the count: 3 of 3 is out of range and reads as 0, while 3 of 4 is
    // kept.
    EXPECT_EQ(GetIndex("index", 3), 0);
    EXPECT_EQ(GetIndex("index", 4), 3);
    // The sum stops at the largest int instead of wrapping round.
    EXPECT_EQ(AddInt("top", 1), 2147483647);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideWithOneWarningAndWhatWasReadableIsStoredAgain) {
    struct Case {
        std::string text;
        // What a, b and c read as after the repair, with 0 for a value that was lost.
        std::array<int, 3> values;
    };
    const Case cases[] = {
        {"", {0, 0, 0}},
        {"[1, 2]", {0, 0, 0}},
        {std::string(100000, '['), {0, 0, 0}},
        {R"({"a": 1, "b": 2, "c": 3)", {1, 2, 0}},  // The 3 may have been 300.
        {R"({"a": 1, "b": 2, "c)", {1, 2, 0}},
        {R"({"a": 1, "b": oops, "c": 3})", {1, 0, 3}},
        {R"({"a": 1, "b": 2, "c": 3} tail)", {1, 2, 3}},
        {"{\n  \"a\": 1,\n  \"b: 2,\n  \"c\": 3\n}\n", {1, 0, 3}},
        {"{\n  \"a\": 1\n  \"b\": 2,\n  \"c\": 3\n}\n", {1, 2, 3}},
        {"{\n  \"a\": [1,\n  \"b\": 2,\n  \"c\": 3\n}\n", {0, 2, 3}},
        {"{\n  \"a\": 1,\n  \"nested\": {\n    \"b\": 2,\n    \"c", {1, 0, 0}},
        {"\n  \"a\": 1,\n  \"b\": 2,\n  \"c\": 3\n}\n", {1, 2, 3}},
        {"{\n  \"a\": 1,\n  \"b\": 2,\n  \"c\": 3" + std::string(9, '\0'), {1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        OpenWith(c.text);
        // This second Open reads what the first one stored, so the values show that the repair
        // reached the disk. A warning from it would make two and fail the check below.
        Open(file);
        EXPECT_EQ((std::array{GetInt("a"), GetInt("b"), GetInt("c")}), c.values);
        EXPECT_THAT(std::exchange(warnings, {}),
                    testing::ElementsAre(testing::HasSubstr("preferences.json is damaged")));
        // The copies of earlier cases stay in the folder, so the names count up: .damaged,
        // .damaged2, .damaged3.
        const auto number = &c - cases + 1;
        EXPECT_EQ(ReadFile(file.string() + ".damaged" + (number > 1 ? std::to_string(number) : "")), c.text);
    }
}

TEST_F(PreferencesTest, AnUnwritableFileWarnsOnceKeepsItsContentAndIsTriedAgainAtTheEnd) {
    OpenWith(R"({"coins": 1})");
    // Unlike permissions, a folder in the way also stops the superuser.
    const fs::path obstacle = file.string() + ".new";
    fs::create_directory(obstacle);
    for (int i = 0; i < 3; ++i) {
        AddInt("coins", 1);
        Frames(1);
    }
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("cannot save")));
    EXPECT_EQ(GetInt("coins"), 4);
    EXPECT_EQ(ReadFile(file), R"({"coins": 1})");

    fs::remove(obstacle);
    Runtime::Quit();
    Open(file);
    EXPECT_EQ(GetInt("coins"), 4);
}

TEST_F(PreferencesTest, AFolderServesOneGameAtATime) {
    const fs::path folder = dataFolder / "not/yet/there";
    {
        // The folder does not exist yet, so the lock has to create it; it is held until the end of
        // this block.
        const FolderLock first(folder);
        EXPECT_THROW(FolderLock{folder}, std::runtime_error);
    }
    EXPECT_NO_THROW(FolderLock{folder});
}

}  // namespace
