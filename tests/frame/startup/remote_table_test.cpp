/*
 * Checks how remote values become typed answers: which wins between fetched text and registered
 * default, how unusable text is treated and what waits until the service runs. Some tests fill the
 * simulated service and start it up, while one replaces the text source directly to try many texts
 * without a launch. The last test pins the list of defaults itself, its order and the type of its
 * values.
 */
#include "engine/core/application.h"
#include "frame/tag_manager.h"
#include "support/services/services_test.h"

namespace {

using RemoteTable = ServicesTest;
using testing::ElementsAre;

TEST_F(RemoteTable, TheBotAndVehicleListsCountOnlyOnceTheServiceRuns) {
    TagManager::currentLevelName = [] { return "102"; };
    settings.remote["LevelVehicleIdList"] = "4,x";
    EXPECT_FALSE(TagManager::GetBotActiveStatus());
    EXPECT_EQ(TagManager::GetLevelVehicleId(), 0);

    StartUp();
    EXPECT_TRUE(TagManager::GetBotActiveStatus());
    // Level 10 is the beginning of 102, so this shows that a level is matched whole and not as
    // part of a longer name.
    TagManager::currentLevelName = [] { return "10"; };
    EXPECT_FALSE(TagManager::GetBotActiveStatus());
    // With the list "4,x", level 0 reads 4, level 1 meets text that is no number, and 2 and -1 lie
    // outside the list. All but the first answer 0.
    for (const auto& [level, vehicles] : {std::pair{0, 4}, {1, 0}, {2, 0}, {-1, 0}}) {
        Preferences::SetInt("current_scene", level);
        EXPECT_EQ(TagManager::GetLevelVehicleId(), vehicles) << level;
    }
}

TEST_F(RemoteTable, TextThatIsNoNumberAnswersTheDefault) {
    std::string text;
    TagManager::remoteText = [&](std::string_view) { return text; };
    // Surrounding spaces and one sign are accepted. A number with anything after it, a fraction, a
    // double sign or a value too large for an int gives the default, 5.
    const std::pair<const char*, int> cases[] = {{" +7 ", 7}, {"-2", -2}, {"", 5},           {"7x", 5},
                                                 {"1.5", 5},  {"+-1", 5}, {"99999999999", 5}};
    for (const auto& [remote, value] : cases) {
        text = remote;
        EXPECT_EQ(TagManager::GetBonusLevelModifier(), value) << remote;
    }
    text = "701,x";
    // A list drops only the entry that is no number and keeps the rest.
    EXPECT_THAT(TagManager::GetAdSequence(), ElementsAre(701));
    // The same text is no number for a switch, so Tenjin stays on by default, whereas 2 is a
    // number and counts as off.
    EXPECT_TRUE(TagManager::IsTenjinEnabled());
    text = "2";
    EXPECT_FALSE(TagManager::IsTenjinEnabled());
}

TEST_F(RemoteTable, FetchedValuesLieOverTheRegisteredDefaults) {
    settings.remote = {{"adSearchOrder2", "701, 702"}, {"BannerStatus", "1"}};
    StartUp();
    // The first call hands over the defaults, one parameter for each of the 35 keys.
    EXPECT_EQ(ServiceLog::Calls("remoteConfig").front().parameters.size(), 35u);
    EXPECT_THAT(TagManager::GetAdSequence(), ElementsAre(701, 702));
    EXPECT_THAT(TagManager::GetInterDisabledDevices(), ElementsAre(""));
    const auto levels = TagManager::GetLevelPrefabList();
    ASSERT_EQ(levels.size(), 43u);
    EXPECT_EQ(levels[5] + levels[26], "125125");

    EXPECT_TRUE(TagManager::IsBannerActivated());
    // In the editor the banner stays off, although the fetched value still says 1.
    Application().isEditor = true;
    EXPECT_FALSE(TagManager::IsBannerActivated());
}

TEST_F(RemoteTable, DefaultsAreHandedOverInTheirOwnOrderWithNumbersAsNumbers) {
    const Platform::Parameters defaults = TagManager::Defaults();
    ASSERT_EQ(defaults.size(), 35u);
    std::vector<std::string> names;
    for (const Platform::Parameter& parameter : defaults) names.push_back(parameter.name);
    EXPECT_THAT(
        std::vector(names.begin() + 5, names.begin() + 10),
        ElementsAre("ConversionValueLifetimeInHour", "IDFAPromptlevels", "IDFAPopupType", "IDFAMsg", "adSearchOrder2"));
    EXPECT_THAT(std::vector(names.begin() + 19, names.begin() + 27),
                ElementsAre("IntDisabledModels", "MinOSvForIntAd", "assembleType", "camType", "PopUpText",
                            "LevelVehicleIdList", "EventButton", "LevelBotList"));
    EXPECT_EQ(names.back(), "MiniGameModifier");
    // std::get throws when the other type is held, so these lines check the type too:
    // IDFAPopupType at place 7 is a number, while adSearchOrder2 at place 9 stays text because it
    // is a list.
    EXPECT_EQ(std::get<int>(defaults[7].value), 0);
    EXPECT_EQ(std::get<std::string>(defaults[9].value), "701");
}

}  // namespace
