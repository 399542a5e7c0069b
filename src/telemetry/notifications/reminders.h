#pragma once

#include <string_view>

namespace Vorlan {

enum class NotificationID {
    kFridayNotificationId = 10001,
    kSatdayNotificationId = 10002,
    k1HourNotificationId = 20001,
    k4HourNotificationId = 20002,
    k8HourNotificationId = 20003,
    k1DayNotificationId = 30004,
    k2DaysNotificationId = 30005,
    k5DaysNotificationId = 30006,
    k7DaysNotificationId = 30007,
    k1MinuteNotificationId = 90001,
    k2MinuteNotificationId = 90002,
};

/// All that is known of one notification. The game schedules only those counted in days.
struct Reminder {
    enum class Unit { Never, Minutes, Hours, Days };

    NotificationID id;
    std::string_view name;         ///< The id as a word, which a tapped notification may carry in its place.
    std::string_view clickSuffix;  ///< Of the analytics event for a tap.
    Unit unit = Unit::Never;
    int interval = 0;
    const char* title = "";  ///< The hourly ones draw a greeting instead.
    const char* body = "";
    int coins = 0;  ///< Only ever written to the debug log.
};

// clang-format off
inline constexpr Reminder kReminders[] = {
    {NotificationID::kFridayNotificationId, "kFridayNotificationId", "Friday"},
    {NotificationID::kSatdayNotificationId, "kSatdayNotificationId", "Satday"},
    {NotificationID::k1HourNotificationId, "k1HourNotificationId", "1hr", Reminder::Unit::Hours, 1,
     "", "A hunter ship has emerged. Attack it now."},
    {NotificationID::k4HourNotificationId, "k4HourNotificationId", "4hr", Reminder::Unit::Hours, 4,
     "", "People are chilling at the sea. Kill 'em all!!"},
    {NotificationID::k8HourNotificationId, "k8HourNotificationId", "8hr", Reminder::Unit::Hours, 8,
     "", "Sharks are taking control of your sea. Attack now."},
    {NotificationID::k1DayNotificationId, "k1DayNotificationId", "1d", Reminder::Unit::Days, 1,
     "Ready to Ride?🔥", "Grab your cap and drive a different ride.🚁", 20},
    {NotificationID::k2DaysNotificationId, "k2DaysNotificationId", "2d", Reminder::Unit::Days, 2,
     "Great ride bring you the highest prize.🏆", "💥Let's do something magical!!💥", 40},
    {NotificationID::k5DaysNotificationId, "k5DaysNotificationId", "5d", Reminder::Unit::Days, 5,
     "Ready to unleash the fun?🔥😇🔥", "✌️Jump into the track!!🚔", 100},
    {NotificationID::k7DaysNotificationId, "k7DaysNotificationId", "7d", Reminder::Unit::Days, 7,
     "Track is short, your ride shouldn't be.🏁", "Come and ride your Super Car!!🏎", 140},
    {NotificationID::k1MinuteNotificationId, "k1MinuteNotificationId", "1m", Reminder::Unit::Minutes, 1,
     "Its been 1 minute.", "Its been 1 minute."},
    {NotificationID::k2MinuteNotificationId, "k2MinuteNotificationId", "2m", Reminder::Unit::Minutes, 2,
     "Its been 2 minutes.", "Its been 2 minutes."},
};
// clang-format on

inline constexpr const char* greetings[] = {"Ready to Ride? 🔥", "Come Back!🚓", "Hi there!👮",
                                            "Hello there!👮",    "Howdy!👮",     "G’day!🔥"};

// Spare texts that nothing chooses: a second set for the four days, and messages for any time.
inline constexpr const char* titleSet2[] = {"day 1 title set 2", "day 2 title set 2", "day 5 title set 2",
                                            "day 7 title set 2"};
inline constexpr const char* messageSet2[] = {"day 1 message set 2", "day 2 message set 2", "day 5 message set 2",
                                              "day 7 message set 2"};
inline constexpr const char* kRandomMessages[] = {"Opponents are getting bigger", "Don't fall behind",
                                                  "Humans are chilling around", "Humans are destroying the earth",
                                                  "Its lunch time"};

}  // namespace Vorlan
