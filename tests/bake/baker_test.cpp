/*
 * Runs the baker on small source trees in a scratch folder and checks the files, counts and errors
 * that come out. The fixture writes sources under `in`, bakes them into `out`, and keeps both
 * between runs of one test, so that a later run can be judged by what an earlier one left. The
 * last test needs no folder: it draws an SVG straight to pixels.
 */
#include "bake/baker.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/files.h"
#include "bake/picture.h"

namespace {

namespace fs = std::filesystem;
using namespace Bake;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)" + body + "</svg>";
}

class Baker : public testing::Test {
protected:
    ~Baker() override { fs::remove_all(root); }

    void Write(const std::string& name, const std::string& text) const { WriteFile(root / "in" / name, text); }
    // Sources keep their path below `in`, so `in/a.json` lands at `out/a.json`. A test that
    // changes the version must go on passing the new one, or everything counts as changed again.
    Report Run(std::string_view version = "1") const { return BakeAll(out, {{root / "in", "."}}, version); }

    // The process id keeps test processes that run side by side apart. Tests within one process
    // share the path, so each must remove it at its end.
    fs::path root = fs::path(testing::TempDir()) / ("jandor-bake-" + std::to_string(getpid()));
    // Built from `root`, so it must be declared after it.
    fs::path out = root / "out";
};

TEST_F(Baker, BakesOnlyWhatChangedAndRemovesWhatIsStale) {
    Write("a.json", "[1]");
    Write("ui/icons.sheet.svg", Svg(R"(<defs id="shared"/><g id="one"/><g id="two"/>)"));
    // Counts sources, not pictures: the sheet makes two but adds one.
    EXPECT_EQ(Run().baked, 2);
    EXPECT_TRUE(fs::exists(out / "ui/icons/two.png"));
    EXPECT_FALSE(fs::exists(out / "ui/icons/shared.png"));

    Write("a.json", "[1]");
    EXPECT_EQ(Run().baked, 0);
    // A lost output is baked again though its source is unchanged.
    fs::remove(out / "a.json");
    EXPECT_EQ(Run().baked, 1);
    EXPECT_EQ(Run("2").baked, 2);

    Write("ui/icons.sheet.svg", Svg(R"(<g id="one"/>)"));
    EXPECT_EQ(Run("2").baked, 1);
    EXPECT_FALSE(fs::exists(out / "ui/icons/two.png"));
    fs::remove_all(root / "in/ui");
    Run("2");
    EXPECT_FALSE(fs::exists(out / "ui"));
    EXPECT_EQ(ReadFile(out / "a.json"), "[1]");
}

TEST_F(Baker, AMistakeNamesItsFileOnEveryRunAndSparesTheRest) {
    const auto song = [](const std::string& bar) {
        return R"({"instruments": {"lead": {}}, "songs": {"tune": {"order": "a", "sections":
                  {"a": {"chords": "C", "lead": ")" +
               bar + R"("}}}}})";
    };
    const std::tuple<const char*, std::string, const char*> mistakes[] = {
        {"a.json", "{", "parse error"},
        {"a.bmp", "", "no kind of recipe"},
        {"a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", "width and a height"},
        {"a.sheet.svg", Svg("<g>"), "line 1"},
        {"a.sounds.json", R"({"ding": {"layers": [{}, {"lenght": 1}]}})", R"(ding: layer 2: unknown field "lenght")"},
        {"a.sounds.json", R"({"ding": {"use": "ding"}})", "uses itself"},
        {"a.sound.json", R"({"notes": "C4 H4"})", R"("H4" is not a note)"},
        {"a.sound.json", R"({"lowpass": [900, 0]})", R"("lowpass" must be from)"},
        {"a.sound.json", R"({"level": 0})", "silent"},
        {"a.sound.json", R"({"notes": "."})", "silent"},
        {"a.songs.json", song("C4 D4 E4"), "tune: a: lead: the bar"},
    };
    Write("good.txt", "fine");
    for (const auto& [name, text, complaint] : mistakes) {
        Write(name, text);
        // The second run proves that a failed source is not taken for done. `ElementsAre` with one
        // matcher also demands that there be no other error.
        for (int run = 0; run < 2; ++run) {
            EXPECT_THAT(Run().errors, ElementsAre(AllOf(HasSubstr(name), HasSubstr(complaint))));
        }
        EXPECT_EQ(ReadFile(out / "good.txt"), "fine");
        fs::remove(root / "in" / name);
    }
}

TEST_F(Baker, TwoSourcesOfOneFileAreRefused) {
    Write("ui.sheet.svg", Svg(R"(<g id="coin"/>)"));
    Write("ui/coin.svg", Svg(""));
    EXPECT_THAT(Run().errors, ElementsAre(HasSubstr("ui/coin.png is made twice"), HasSubstr("made twice")));
}

TEST(Picture, HasStraightAlphaAndItsColourInClearPixels) {
    const std::string svg = Svg(R"(<rect id="half" width="2" height="4" fill="#ff0000" opacity="0.5"/>
                                   <rect id="other" width="8" height="4" fill="#0000ff"/>)");
    const Picture picture = DrawSvg(svg, "half");
    ASSERT_EQ(picture.rgba.size(), 8U * 4 * 4);
    // Half of 255 rounds to 128 in alpha alone; red stays 255, where premultiplied colour would
    // halve it too.
    EXPECT_THAT(std::vector(picture.rgba.begin(), picture.rgba.begin() + 4), ElementsAre(255, 0, 0, 128));
    // The last pixel lies outside the two-pixel-wide `half`: it is clear, yet red, and shows no
    // blue from `other`.
    EXPECT_THAT(std::vector(picture.rgba.end() - 4, picture.rgba.end()), ElementsAre(255, 0, 0, 0));
}

}  // namespace
