/*
 * Checks how JSON and template files become objects: parameters, overrides, repeats, links, clones
 * and errors. Tests spawn a small scene and read the outcome from the probes' bound settings and
 * from the object tree. The shared diary serves as a second witness, since an empty one shows that
 * no lifecycle hook has run.
 */
#include "probe.h"

namespace {

using testing::HasSubstr, testing::ThrowsMessage;
using TemplateTest = CoreTest;

TEST_F(TemplateTest, ParametersAndOverridesChangeOneCopyOnly) {
    const Object& street = SpawnJson(R"({"children": [
        {"template": "tests/core/post", "with": {"label": "tall", "size": 2, "flag": {"name": "flag"}},
         "name": "special", "Probe": {"size": 9}, "children": [{"name": "extra"}]},
        {"template": "tests/core/post"}]})");
    const auto describe = [](const Object& post) {
        std::string text = post.name + " " + post.tag + " " + std::to_string(post.Require<Probe>().size) + " " +
                           post.Require<Probe>().word;
        for (const Object* child : post.Children()) text += " " + child->name;
        return text;
    };
    // The size is given twice, as parameter 2 and as override 9, and the override wins. The child
    // added by this copy comes after those of the template.
    EXPECT_EQ(describe(street.Child(0)), "special Post 9 a tall post lamp flag extra");
    EXPECT_EQ(describe(street.Child(1)), "post Post 1 a plain post lamp");
}

TEST_F(TemplateTest, RepeatedCopiesKnowTheirPlaceAndNumber) {
    const Object& row = SpawnJson(R"({"children": [
        {"name": "tile${number}", "Probe": {"size": "$index"}, "position": [1, 0, 0], "repeat": {"count": 3, "step": [0, 0, 2]}},
        {"name": "tree", "at": [[7, 0, 0], [8, 0, 0]]}]})");
    ASSERT_EQ(row.ChildCount(), 5);
    // The index counts from 0 and the number from 1, so "tile3" has index 2 and stands two steps
    // on, at z = 0 + 2 * 2 = 4.
    EXPECT_EQ(row.Require("tile3").Require<Probe>().size, 2);
    EXPECT_TRUE(Near(row.Require("tile3").Position(), {1, 0, 4}));
    EXPECT_TRUE(Near(row.Child(4).Position(), {8, 0, 0}));
}

TEST_F(TemplateTest, LinksFindTheNearestObjectEvenOneMadeLaterInTheScene) {
    Ref<Object> early, post, pointer;
    Build([&] {
        early = SpawnJson(R"({"Probe": {}})");
        pointer = SpawnJson(R"({"Probe": {"lamp": "post/lamp"}})");
        post = Spawn("tests/core/post");
        SpawnJson(R"({"name": "lamp", "active": false})");
        // Hooks wait until the whole build is done, so a link can still be met by an object made
        // after its owner.
        EXPECT_EQ(TakeDiary(), "");
    });
    // With no value in the JSON, the link looks for an object by the setting's own name. This
    // probe gets the root lamp, though it is inactive and made last, while the post's probe
    // prefers its own child.
    EXPECT_EQ(early->Require<Probe>().lamp, RootObjects().back());
    EXPECT_EQ(post->Require<Probe>().lamp, &post->Child(0));
    EXPECT_EQ(pointer->Require<Probe>().lamp, &post->Child(0));
}

TEST_F(TemplateTest, ACloneHasTheSettingsAndLinksWithinItself) {
    Object& post = Spawn("tests/core/post");
    // Changed after spawning, so the clone must take the present state and not that of the
    // template.
    post.Child(0).Hide();
    post.SetPosition({1, 2, 3});
    const Object& clone = post.Clone();
    EXPECT_EQ(clone.Require<Probe>().word, "a plain post");
    // A link copied as it stands would still point into the original post.
    EXPECT_EQ(clone.Require<Probe>().lamp, &clone.Child(0));
    EXPECT_FALSE(clone.Child(0).IsActive());
    EXPECT_TRUE(Near(clone.Position(), {1, 2, 3}));
}

TEST_F(TemplateTest, AMistakeNamesFileAndObjectAndLeavesNothingBehind) {
    const std::pair<const char*, std::vector<std::string>> mistakes[] = {
        {R"({"template": "tests/core/misspelt"})", {"tests/core/misspelt", "door", "sise"}},
        {R"({"template": "tests/core/post", "with": {"size": "big"}})", {"tests/core/post", "size"}},
        {R"({"template": "tests/core/post", "with": {"colour": 1}})", {"colour"}},
        {R"({"template": "tests/core/endless"})", {"tests/core/endless", "itself"}},
        {R"({"template": "tests/core/none"})", {"tests/core/none"}},
        {R"({"name": "door", "Prob": {}})", {"door", "Prob"}},
        {R"({"name": "door", "position": [1, 2]})", {"door", "position"}},
        {R"({"name": "door", "Probe": {"lamp": "torch"}})", {"door", "torch"}},
    };
    for (const auto& [text, words] : mistakes) {
        // Each text is spawned once for each expected word, so a mistake must fail the same way
        // when repeated.
        for (const std::string& word : words) {
            EXPECT_THAT([&] { SpawnJson(text); }, ThrowsMessage<ContentError>(HasSubstr(word))) << text;
        }
        // Gives anything left over from a failed spawn a frame in which to run its hooks and so
        // show up in the diary.
        Frames(1);
    }
    EXPECT_TRUE(RootObjects().empty());
    EXPECT_EQ(TakeDiary(), "");
}

}  // namespace
