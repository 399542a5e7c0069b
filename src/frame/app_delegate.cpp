/*
 * Reads the launch flags and turns Unix seconds into calendar dates and day counts. The one
 * instance is built on first use and its constructor runs Init, so orientation and tutorial index
 * are those of that moment.
 */
#include "frame/app_delegate.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/preferences.h"
#include "frame/constants.h"
#include "platform/device.h"

using namespace Engine;

namespace {

constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Numbers the days so that two dates can be subtracted. 29 February 2024 gives 738760 + 31 + 29 +
// 490 = 739310, and 1 March gives 738760 + 59 + 1 + 491 = 739311, one day apart.
int DayNumber(Date date) {
    const int beforeMonth = std::accumulate(kMonthDays, kMonthDays + std::clamp(date.m - 1, 0, 12), 0);
    return 365 * date.y + beforeMonth + date.d + AppDelegate::GetCountLeapYears(date);
}

}  // namespace

AppDelegate& AppDelegate::sharedManager() {
    static AppDelegate sharedInstance;
    return sharedInstance;
}

bool AppDelegate::Init() {
    isPortraitEnable = Screen::Size().x < Screen::Size().y;
    tutorialIndex = Preferences::GetInt(kTutorialIndexKey, 1);
    return true;
}

bool AppDelegate::IsChineseVersion() {
    if (!Preferences::HasKey(Constants::chineseVersion)) {
        Preferences::SetInt(Constants::chineseVersion, Application().identifier.find("cn") != std::string::npos);
    }
    isChineseVersion = Preferences::GetInt(Constants::chineseVersion);
    return isChineseVersion == 1;
}

int AppDelegate::GetDomainType() {
    const int domainId = Preferences::GetInt(Constants::domainId);
    return static_cast<int>(domainId == 2 || domainId == 4 ? DomainType::B : DomainType::A);
}

int AppDelegate::GetTime() {
    // The clamp must come before the cast, because converting a double beyond int's range is
    // undefined. From 2038 on the result stays at 2147483647.
    return static_cast<int>(std::clamp<double>(WallClock::Now(), 0, std::numeric_limits<int>::max()));
}

std::chrono::sys_seconds AppDelegate::ConvertFromUnixTimestamp(double seconds) {
    return std::chrono::sys_seconds(std::chrono::seconds(static_cast<long long>(seconds)));
}

Date AppDelegate::LocalDate(double unixSeconds) {
    // Shifting the moment first lets plain UTC arithmetic give the local date: 23:30 UTC at one
    // hour ahead falls on the next day.
    const auto local = ConvertFromUnixTimestamp(unixSeconds + Platform::Device::UtcOffset(unixSeconds));
    const std::chrono::year_month_day date = std::chrono::floor<std::chrono::days>(local);
    return {static_cast<int>(unsigned(date.day())), static_cast<int>(unsigned(date.month())), int(date.year())};
}

int AppDelegate::GetNumberOfDaysDifference(Date dt1, Date dt2) {
    return DayNumber(dt2) - DayNumber(dt1);
}

int AppDelegate::GetCountLeapYears(Date date) {
    // January and February come before this year's leap day, so they count only up to the year
    // before.
    const int years = date.m <= 2 ? date.y - 1 : date.y;
    return years / 4 - years / 100 + years / 400;
}
