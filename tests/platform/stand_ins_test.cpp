#include <sys/resource.h>

#include <csignal>

#include "engine/storage/safe_file.h"
#include "platform/analytics.h"
#include "platform/desktop/stand_in.h"
#include "platform/device.h"
#include "platform/links.h"
#include "support/services/services_test.h"

namespace {

using namespace testing;
using StandIns = ServicesTest;

TEST_F(StandIns, SettingsOfTheWrongTypeKeepTheirDefaults) {
    const auto file = dataFolder / "settings.json";
    // One file mixes good and bad values, so that a bad one is seen not to spoil its neighbours,
    // even within `keys` and `failing`.
    WriteFileSafely(file,
                    R"({"remote": {"a": 3, "b": "1,2"}, "serverAddress": 5, "advertsAvailable": "no", "apiLevel": 1e99,
                              "analyticsAvailable": false, "keys": {"bannerUnit": "abc", "rewardedUnit": []}, "failing": [1, "x.y"]})");
    const auto read = Platform::ReadSettings(file);
    // Remote values are text, so the number 3 is taken over as "3" and not dropped.
    EXPECT_THAT(read.remote, ElementsAre(Pair("a", "3"), Pair("b", "1,2")));
    EXPECT_EQ(read.serverAddress, "");
    EXPECT_TRUE(read.advertsAvailable);
    EXPECT_FALSE(read.analyticsAvailable);
    // 1e99 is a number, but far beyond any integer type, so it counts as unusable too.
    EXPECT_EQ(read.apiLevel, settings.apiLevel);
    EXPECT_EQ(read.keys.bannerUnit, "abc");
    EXPECT_EQ(read.keys.rewardedUnit, settings.keys.rewardedUnit);
    EXPECT_THAT(read.failing, ElementsAre("x.y"));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(StandIns, ATruncatedSettingsFileWarnsOnceAndKeepsWhatCanBeRead) {
    // The text breaks off inside a key of `remote`, after `advertsAvailable` is complete. Its
    // default is true, so reading false proves that the part before the break was used.
    WriteFileSafely(dataFolder / "settings.json", "{\"advertsAvailable\": false,\n\"remote\": {\"a");
    EXPECT_FALSE(Platform::ReadSettings(dataFolder / "settings.json").advertsAvailable);
    EXPECT_THAT(warnings, SizeIs(1));
}

TEST_F(StandIns, TheLogKeepsItsNewestWholeLinesWithinItsBound) {
    // Carries 3,000,000 bytes of text before encoding. The byte 0xff never occurs in valid UTF-8,
    // so the log must also cope with text it cannot store as it is.
    for (int i = 0; i < 3000; ++i)
        Platform::Analytics::LogEvent(std::to_string(i), {{"text", std::string(1000, '\xff')}});
    EXPECT_LE(std::filesystem::file_size(dataFolder / "services.jsonl"), Platform::StandIn::kLargestLogBytes);
    const auto events = ServiceLog::Events();
    ASSERT_GT(events.size(), 100u);
    EXPECT_EQ(events.back(), "2999");
    // Shows that no event is missing in between: if 1000 are kept and the last is "2999", the
    // first must be "2000".
    EXPECT_EQ(events.front(), std::to_string(3000 - events.size()));
}

TEST_F(StandIns, AFullDiskLeavesNoPartOfALineInTheLog) {
    Platform::Analytics::LogEvent("before", {});
    // A bound on the size of files fails a write partway, as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit is on the file's total size, so ten more bytes fit and the next line is cut short.
    // With SIGXFSZ ignored, the write returns an error and does not end the process. The hard
    // limit stays unlimited, so that the soft one can be raised again.
    const rlimit full{std::filesystem::file_size(dataFolder / "services.jsonl") + 10, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &full);
    Platform::Analytics::LogEvent("lost", {});
    // The limit holds for the whole process, so it is lifted before anything else is written.
    const rlimit room{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &room);
    Platform::Analytics::LogEvent("after", {});
    EXPECT_THAT(ServiceLog::Events(), ElementsAre("before", "after"));
}

TEST_F(StandIns, KeysAndUnitsNeverReachALog) {
    settings.remote = {{"EnableAppsFlyer", "1"}, {"EnableAppmetrica", "1"}, {"BannerStatus", "1"}};
    const std::string secret = "SECRET";
    settings.keys = {secret, secret, secret, secret, secret, secret, secret, secret, secret, secret};
    settings.serverAddress = "http://SECRET.example";
    StartUp();
    // Looking for `showBanner` as well keeps an empty log from passing.
    EXPECT_THAT(ReadFile(dataFolder / "services.jsonl").value(),
                AllOf(HasSubstr("showBanner"), Not(HasSubstr(secret))));
    EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr("serverAddress"), Not(HasSubstr(secret)))));
    EXPECT_THAT(infos, Each(Not(HasSubstr(secret))));
}

TEST_F(StandIns, OnlyWebAndStoreLinksAreOpened) {
    for (const char* url : {"file:///etc/passwd", "javascript:x", "--help", "https://a.example/\nb", ""}) {
        EXPECT_FALSE(Platform::Links::Open(url)) << url;
    }
    EXPECT_TRUE(Platform::Links::Open("https://a.example/?x=1&y=2"));
    EXPECT_TRUE(Platform::Links::Open(Platform::Links::StorePage("com.example.racer")));
    // Two entries for the two opened links: the refused ones leave none.
    EXPECT_THAT(ServiceLog::Names("links"), SizeIs(2));
}

TEST_F(StandIns, TheLocaleGivesLanguageAndCountry) {
    // "C" has no country, which gives an empty optional, while an unknown language still keeps its
    // country.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"de_AT.UTF-8", "German", "AT"}, {"C.UTF-8", "English", "none"}, {"xx_YY@euro", "Unknown", "YY"}};
    for (const auto& [locale, language, country] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(Platform::Device::Language(), language);
        EXPECT_EQ(Platform::Device::CountryCode().value_or("none"), country);
    }
}

}  // namespace
