#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

struct Date {
    int d = 1;  ///< 1 to 31.
    int m = 1;  ///< 1 to 12.
    int y = 1970;
};

/// The two groups that telemetry splits the players into.
enum class DomainType { A = 1, B = 2 };

/// The flags of this launch, and the calendar arithmetic of timers and telemetry.
class AppDelegate {
public:
    static constexpr bool IsAmazonStoreVersion = false;

    static AppDelegate& sharedManager();

    /// Decided by the application's identifier the first time it is asked, and stored for good.
    bool IsChineseVersion();
    static int GetDomainType();

    /// Whole UTC seconds since 1970-01-01.
    static int GetTime();
    static std::chrono::sys_seconds ConvertFromUnixTimestamp(double seconds);
    /// The date that the device's calendar shows at that moment.
    static Date LocalDate(double unixSeconds);
    /// Negative when `dt2` is the earlier.
    static int GetNumberOfDaysDifference(Date dt1, Date dt2);
    /// The leap days from year 0 up to the date.
    static int GetCountLeapYears(Date date);

    // No feature uses the rest; see app_delegate_extras.cpp.
    static int GetUnixTimstamp(std::chrono::sys_seconds date);
    static void SetSpentTime();
    void UpdateTutorialIndex();
    void SetTutorialIndex(int index);
    static int GetUserXp();
    /// A large number in short: "12K", "34M", "56B".
    static std::string GetStringFromValue(long long v);
    /// Rewrites a price "kind,amount;kind,amount" so that its coins (kind 1) become `newValue` bucks (kind 3).
    static std::string GetBucksOnlyPrice(std::string_view text, int newValue);
    /// The first run of digits, or "-1".
    static std::string SplitNumerAfterString(std::string_view text);
    /// The pieces that are not empty.
    static std::vector<std::string> ComponentsSeparatedByString(std::string_view text, std::string_view separator);
    static int GetProductIndex(std::string_view /*id*/) { return 0; }
    static int GetAdroidOSVersion() { return -1; }
    void LoadUserInfo(int /*user*/) {}
    void AddDefaultObjects() {}

    int isChineseVersion = 0;
    int tutorialIndex = 1;
    bool isPortraitEnable = true;

private:
    static constexpr const char* kTutorialIndexKey = "tutorialIndex";

    AppDelegate() { Init(); }
    bool Init();
};
