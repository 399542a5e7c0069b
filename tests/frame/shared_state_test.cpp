/*
 * Checks the rules that much of the frame shares: date arithmetic, player groups, the edition, bot
 * names, number and price texts, device type and notch margins. Most cases are tables of input and
 * expected answer, run against static functions. The others change the simulated application or
 * screen first and then ask again, which shows whether an answer is remembered or follows the
 * change.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/storage/preferences.h"
#include "frame/app_delegate.h"
#include "frame/constants.h"
#include "frame/device_type_manager.h"
#include "frame/notch_fix.h"
#include "support/engine_test.h"

namespace {

using SharedState = EngineTest;

TEST_F(SharedState, CountsDaysAcrossLeapYears) {
    // Dates are day, month, year. From 28 February to 1 March is 2 days in 2020, which has a 29th,
    // but 1 in 2100, a century year not divisible by 400. The last case runs backwards over the
    // whole of 2020, hence -366.
    const std::tuple<Date, Date, int> cases[] = {{{28, 2, 2020}, {1, 3, 2020}, 2},
                                                 {{28, 2, 2021}, {1, 3, 2021}, 1},
                                                 {{28, 2, 2100}, {1, 3, 2100}, 1},
                                                 {{31, 12, 2020}, {1, 1, 2021}, 1},
                                                 {{1, 1, 2021}, {1, 1, 2020}, -366}};
    for (const auto& [from, to, days] : cases) EXPECT_EQ(AppDelegate::GetNumberOfDaysDifference(from, to), days);
}

TEST_F(SharedState, EvenDomainsAreTheSecondGroup) {
    // Of these ids only 2 and 4 give the second group; 0 and 6 fall back to the first although
    // they are even.
    for (const auto& [id, group] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 1}, {4, 2}, {6, 1}}) {
        Preferences::SetInt("DomainId", id);
        EXPECT_EQ(AppDelegate::GetDomainType(), group) << id;
    }
}

TEST_F(SharedState, TheEditionIsFrozenByItsFirstAnswer) {
    Application().identifier = "com.example.racer";
    EXPECT_FALSE(AppDelegate::sharedManager().IsChineseVersion());
    Application().identifier = "cn.example.racer";
    EXPECT_FALSE(AppDelegate::sharedManager().IsChineseVersion());
    // The first answer is stored under this key, so the changed identifier counts only after the
    // key is gone.
    Preferences::DeleteKey("IsChineseVersion");
    EXPECT_TRUE(AppDelegate::sharedManager().IsChineseVersion());
}

TEST_F(SharedState, BotNamesDifferAndRunOutAt21) {
    // A negative request gives no names and one above 21 gives 21. The set drops repeats, so equal
    // sizes prove that the names differ.
    for (const auto& [asked, given] : {std::pair{-1, 0u}, {5, 5u}, {21, 21u}, {500, 21u}}) {
        const auto names = Constants::GetBotNameList(asked);
        EXPECT_EQ(names.size(), given);
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), given);
    }
}

TEST_F(SharedState, ShortensNumbersAndRewritesPrices) {
    // Shortening starts at 10,000 and cuts rather than rounds: 9,999,999 becomes 9999K, not 10M.
    const std::pair<long long, const char*> numbers[] = {
        {9999, "9999"}, {10'000, "10K"}, {9'999'999, "9999K"}, {10'000'000, "10M"}, {10'000'000'000, "10B"}};
    for (const auto& [number, text] : numbers) EXPECT_EQ(AppDelegate::GetStringFromValue(number), text);
    // The amount 9 comes out as the entry 3,9, the entries starting with 1 and 2 and the malformed
    // x drop out, and 4,7 passes through. An amount of 0 writes no entry of its own.
    EXPECT_EQ(AppDelegate::GetBucksOnlyPrice("1,50;2,0;x;4,7", 9), "3,9;4,7");
    EXPECT_EQ(AppDelegate::GetBucksOnlyPrice("1,50;4,7", 0), "4,7");
    EXPECT_EQ(AppDelegate::SplitNumerAfterString("car12b3"), "12");
    EXPECT_EQ(AppDelegate::SplitNumerAfterString("car"), "-1");
}

TEST_F(SharedState, ATabletIsLargeAndSquat) {
    // The phone's sides are about 2.2 to 1, the tablet's 1.6 to 1.
    Screen::SetWindow({1080, 2400}, 400);
    EXPECT_EQ(DeviceTypeManager::GetDeviceTye(), MobileDeviceType::AndroidPhone);
    Screen::SetWindow({1600, 2560}, 320);
    EXPECT_EQ(DeviceTypeManager::GetDeviceTye(), MobileDeviceType::Tablet);
}

TEST_F(SharedState, APanelKeepsClearOfANotchThatAppears) {
    Object& panel = SpawnJson(R"({"canvas": {}, "children": [{"rect": {}}]})").Child(0);
    panel.Add<Vorlan::NotchFix>();
    EXPECT_EQ(panel.Require<Rect>().Size(), Screen::Size());
    // The notch comes after the panel was laid out, so the component has to notice the change
    // within one frame.
    Screen::SetNotch(40, 100);
    Frames(1);
    const Area area = panel.Require<Rect>().ScreenArea();
    EXPECT_NEAR(area.origin.y, 40, 0.01);
    EXPECT_NEAR(area.End().y, Screen::Size().y - 100, 0.01);
}

}  // namespace
