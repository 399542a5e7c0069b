/*
 * Measures session and play time and sends progression rows to the game server. SetUserStatus has
 * to run before the sends, because it fills the player's fields, raises the session number and
 * loads the vault, a JSON file of milestone names. SendMilestoneOnce checks that vault, sends a
 * row and then adds the name. Each row that is sent first brings the play time up to date, and
 * counters that outlive the session are kept in preferences.
 */
#include "telemetry/user_stats.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/storage/preferences.h"
#include "engine/storage/safe_file.h"
#include "frame/app_delegate.h"
#include "frame/tag_manager.h"
#include "telemetry/clock_ticks.h"
#include "telemetry/game_server.h"
#include "telemetry/native_wrapper.h"

using namespace Engine;

namespace Vorlan {
namespace {

constexpr std::string_view kSessionStartKey = "userstats_session_start_time";
constexpr std::string_view kSessionTimeKey = "userstats_current_session_time";
constexpr std::string_view kSessionIdKey = "userstats_session_id";
constexpr std::string_view kEventIdKey = "userstats_event_id";
constexpr std::string_view kPlayTimeKey = "userstats_play_time";
constexpr std::string_view kFirstOpenKey = "userstats_first_open";
constexpr std::string_view kBattleCounterKey = "userstats_battle_counter";
constexpr std::string_view kStartDateKey = "Play_Start_Date";

}  // namespace

UserStats::UserStats()
    : eventsVaultSavePath(Application().dataFolder / "eventsvault.json"), lastClockReading(WallClock::Now()) {}

UserStats& UserStats::GetInstance() {
    static UserStats instance;
    return instance;
}

void UserStats::SetUserStatus() {
    Preferences::SetString(kSessionStartKey, std::to_string(LocalClockTicks()));
    Preferences::SetInt(kSessionTimeKey, 0);
    lastClockReading = WallClock::Now();
    // These must be reset together. If the registered time stayed at 100 while the session
    // restarted from 0, the next update would take seconds away from the play time.
    sessionSeconds = currentSessionTime = currentSessionTimeRegisteredAsPlayTime = 0;

    udid = Platform::Device::UniqueId();
    Os_Version = Platform::Device::OperatingSystem();
    Country = NativeWrapper::GetCountryCode();
    Language = Platform::Device::Language();
    Current_App_Version = Application().version;
    Domain_Id = AppDelegate::GetDomainType();
    // Needed before the first row below, which compares it with the session limit.
    Session_Id = Preferences::AddInt(kSessionIdKey, 1);

    if (Preferences::GetInt(kFirstOpenKey) == 0) {
        // Stored before the send, which reads it back into the row.
        Preferences::SetInt(kStartDateKey, AppDelegate::GetTime());
        SendUnpaidPlayerProgressionStatus("first_open");
    }
    // The list is replaced here, so "first_open" stays out of the vault and relies on its own flag
    // in preferences.
    ReadVault();
}

void UserStats::SendMilestoneOnce(const std::string& name) {
    if (IsKeyPresent(name)) return;
    SendUnpaidPlayerProgressionStatus(name);
    InsertKeyToEventsVault(name);
}

void UserStats::SendUnpaidPlayerProgressionStatus(const std::string& event_name) {
    // With a limit of 3, sessions 1 to 3 send rows and the fourth does not. Returning here also
    // leaves the event number and the first-open flag untouched.
    if (Session_Id > TagManager::GetPlayerProgressMaxSessionId()) return;
    Event_Id = Preferences::AddInt(kEventIdKey, 1);
    Event_Name = event_name;
    // Has to precede the next line, since it also refreshes currentSessionTime.
    Play_Time = UpdatePlayTime();
    Session_Time = currentSessionTime;
    Play_Start_Date = Preferences::GetInt(kStartDateKey);

    GameServer::sendDataToServer("send_unpaid_user_playerprogression_status", udid,
                                 {{"Event_Id", Event_Id},
                                  {"Session_Id", Session_Id},
                                  {"Os_Version", Os_Version},
                                  {"Country", Country},
                                  {"Language", Language},
                                  {"Current_App_Version", Current_App_Version},
                                  {"Session_Time", Session_Time},
                                  {"Play_Time", Play_Time},
                                  {"Domain_Id", Domain_Id},
                                  {"Event_Name", Event_Name},
                                  {"Play_Start_Date", Play_Start_Date}});
    Preferences::SetInt(kFirstOpenKey, 1);
}

int UserStats::UpdatePlayTime() {
    // Only forward steps of the clock count, so that setting it back takes no time away.
    const double now = WallClock::Now();
    // The reading is replaced even when the clock went back. From 100, a reading of 130 adds 30, a
    // reading of 50 then adds nothing, and 60 adds 10. The sum is kept as a double, so fractions
    // of a second add up over frequent calls.
    sessionSeconds += std::max(now - std::exchange(lastClockReading, now), 0.0);
    currentSessionTime = static_cast<int>(std::min<double>(sessionSeconds, std::numeric_limits<int>::max()));
    Preferences::SetInt(kSessionTimeKey, currentSessionTime);

    // Adds only the seconds not yet counted: updates at 40 and 70 seconds add 40 and then 30.
    const int counted = std::exchange(currentSessionTimeRegisteredAsPlayTime, currentSessionTime);
    return Preferences::AddInt(kPlayTimeKey, currentSessionTime - counted);
}

bool UserStats::IsKeyPresent(const std::string& key) const {
    return std::ranges::find(EventsVaultList, key) != EventsVaultList.end();
}

void UserStats::InsertKeyToEventsVault(const std::string& key) {
    EventsVaultList.push_back(key);
    // Rewrites the whole list on each insertion. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw.
    WriteFileSafely(eventsVaultSavePath, Json(EventsVaultList).dump(-1, ' ', false, Json::error_handler_t::replace));
}

void UserStats::ReadVault() {
    EventsVaultList.clear();
    std::error_code ignored;
    // No file simply means an empty vault. The error code overload keeps a failed check from
    // throwing.
    if (!std::filesystem::exists(eventsVaultSavePath, ignored)) return;
    const Json names = ParseUntrusted(ReadFile(eventsVaultSavePath).value_or(""));
    // A single entry that is not a string rejects the whole file, because converting it would
    // throw. An empty array passes.
    if (names.is_array() && std::all_of(names.begin(), names.end(), std::mem_fn(&Json::is_string))) {
        names.get_to(EventsVaultList);
    } else {
        // The list stays empty in this case, so milestones reported before can be sent again.
        KeepAside(eventsVaultSavePath);
    }
}

// Does not advance the stored count: with 4 stored it answers 4 and sets currentBattleCounter to
// 5. The caller saves the new count through SetMiniGameBattleCounter.
int UserStats::GetMiniGameBattleCounter() {
    const int count = Preferences::GetInt(kBattleCounterKey);
    currentBattleCounter = count + 1;
    return count;
}

void UserStats::SetMiniGameBattleCounter(int count) {
    Preferences::SetInt(kBattleCounterKey, count);
}

void UserStats::OnQuit_UpdateUserStatsTimers() {
    // Adds the time since the last update, which is held only in memory and would be lost on
    // quitting.
    UpdatePlayTime();
}

}  // namespace Vorlan
