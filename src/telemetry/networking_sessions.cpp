/*
 * Records the start of a session and sends activity, status and battle rows to the game-data
 * server. `SetGameStatus` updates the stored count and start time and the country, then sends the
 * first two reports, which read them back. The activity report stops after a set number of
 * sessions; the other two have no such limit. Level and elapsed time come from the helpers shared
 * with the advert reports.
 */
#include <fmt/core.h>

#include "engine/core/application.h"
#include "engine/storage/preferences.h"
#include "frame/app_delegate.h"
#include "frame/tag_manager.h"
#include "telemetry/game_server.h"
#include "telemetry/native_wrapper.h"
#include "telemetry/networking.h"

using namespace Engine;

namespace Vorlan {
namespace {

namespace Device = Platform::Device;

// The spelling is part of the stored key. The value is written in the first session alone, so a
// changed key would leave existing players without it.
constexpr std::string_view kFirstPlayedKey = "fristTimePlayedDateStr";

/// The activity table takes its fields as one text.
std::string Packed(const GameServer::Row& row) {
    std::string text;
    // A separator goes in front of each pair except the first, which is recognised by the text
    // still being empty. Pairs keep the order of the row.
    for (const auto& [key, value] : row)
        text += fmt::format("{}{}-Miravel-{}", text.empty() ? "" : "-orun-", key, value);
    return text;
}

}  // namespace

void Networking::SetGameStatus() {
    const std::string now = std::to_string(AppDelegate::GetTime());
    // The count is raised before anything is sent, so both reports carry the new session's number;
    // a result of 1 marks the first session.
    const bool firstSession = Preferences::AddInt(kSessionCountKey, 1) == 1;
    if (firstSession) Preferences::SetString(kFirstPlayedKey, now);
    // Written before the reports, so that the activity report measures from this session's start,
    // not the last one's.
    Preferences::SetString(kSessionStartKey, now);
    country = NativeWrapper::GetCountryCode();
    sendUserActivity(firstSession ? "WelcomeOkTap" : "GameStart");
    sendUnPaidUserCurrentStatus();
}

void Networking::sendUserActivity(const std::string& activityName) const {
    // The limit is inclusive: with a maximum of 5, session 5 is still reported and session 6 is
    // not.
    if (SessionCount() > TagManager::GetPlayerProgressMaxSessionId()) return;
    // The activity name is itself a key, and its value is the elapsed seconds plus one, so a
    // report in the very second the session starts carries 1.
    const std::string data = Packed({{"Session_Start_Time", Preferences::GetString(kSessionStartKey, "0")},
                                     {"Last_Played", AppDelegate::GetTime()},
                                     {activityName, SecondsSinceSessionStart() + 1},
                                     {"userLevel", UserLevel()},
                                     {"User_Coins", 0},
                                     {"User_Foods", 0},
                                     {"User_Bucks", 0},
                                     {"User_DomainId", AppDelegate::GetDomainType()},
                                     {"country", country},
                                     {"currentAppVersion", Application().version},
                                     {"AdsImpression", videoAdImpression}});
    // The session count is a column of its own, named by its preference key, so renaming that key
    // would also rename the column.
    GameServer::sendDataToServer("send_unpaid_user_session_activity", Device::UniqueId(),
                                 {{kSessionCountKey, SessionCount()}, {"data", data}});
}

void Networking::sendUnPaidUserCurrentStatus() const {
    GameServer::sendDataToServer("send_unpaid_user_current_status", Device::UniqueId(),
                                 {{"Play_Start_Date", Preferences::GetString(kFirstPlayedKey)},
                                  {"Last_Played", AppDelegate::GetTime()},
                                  {"Total_Sessions", SessionCount()},
                                  {"Last_Purchase_Time", 0},
                                  {"Last_Purchase_Item", 0},
                                  {"Last_Purchase_Price", 0},
                                  {"User_Level", UserLevel()},
                                  {"User_Coins", 0},
                                  {"User_Foods", 0},
                                  {"User_Bucks", 0},
                                  {"User_Energy", 0},
                                  {"Country", country},
                                  {"Language", Device::Language()},
                                  {"Currency", 0},
                                  {"c1", 0},
                                  {"c2", 0},
                                  {"c3", 0},
                                  {"c4", 0},
                                  {"c5", Device::Model()},
                                  {"c6", Device::OperatingSystem()},
                                  {"c7", Application().version},
                                  {"c8", 0},
                                  {"c9", Device::Processor()},
                                  {"domain_id", AppDelegate::GetDomainType()}});
}

// Being static, it reads no fields of the instance, so the row has no country. The level goes in
// twice, as `Battle_Id` and `User_Level`.
void Networking::send_unpaid_user_battle_status(int p_attempt, int p_win, int p_loose) {
    GameServer::sendDataToServer("send_unpaid_user_battle_status", Device::UniqueId(),
                                 {{"Battle_Id", UserLevel()},
                                  {"Attempt", p_attempt},
                                  {"Loose", p_loose},
                                  {"Win", p_win},
                                  {"Total_Sessions", SessionCount()},
                                  {"User_Bucks", 0},
                                  {"User_Coins", 0},
                                  {"User_Energy", 0},
                                  {"User_Foods", 0},
                                  {"User_Level", UserLevel()},
                                  {"c1", Application().version},
                                  {"c2", ""},
                                  {"c3", ""},
                                  {"c4", Preferences::GetString(kFirstPlayedKey)},
                                  {"c5", ""},
                                  {"c6", ""},
                                  {"c7", ""},
                                  {"c8", ""},
                                  {"c9", Device::Processor()},
                                  {"Domain_Id", AppDelegate::GetDomainType()}});
}

}  // namespace Vorlan
