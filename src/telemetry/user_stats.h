#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Vorlan {

/// Who the player is to the game-data server, how long they have played, and which milestones it has been told of.
class UserStats {
public:
    static UserStats& GetInstance();

    /// Opens this launch's session and reads the vault. The very first one reports "first_open".
    void SetUserStatus();

    /// Reports a milestone unless the vault has it, and puts it there: what nearly every caller wants.
    void SendMilestoneOnce(const std::string& name);
    /// Sends one progression row, unless the player is past the sessions that are reported.
    void SendUnpaidPlayerProgressionStatus(const std::string& event_name);
    bool IsKeyPresent(const std::string& key) const;
    void InsertKeyToEventsVault(const std::string& key);

    int GetMiniGameBattleCounter();
    void SetMiniGameBattleCounter(int count);
    void OnQuit_UpdateUserStatsTimers();

    // Fixed when the session opens.
    std::string udid;
    std::string Os_Version;
    std::string Country;
    std::string Language;
    std::string Current_App_Version;
    int Domain_Id = 0;
    int Session_Id = 0;

    // As of the last row.
    int Event_Id = 0;
    std::string Event_Name;
    int Session_Time = 0;  ///< Seconds.
    int Play_Time = 0;     ///< Seconds, over all sessions.
    int Play_Start_Date = 0;

    int currentBattleCounter = 0;
    std::vector<std::string> EventsVaultList;

private:
    UserStats();

    /// Brings the session time up to date and answers the stored play time.
    int UpdatePlayTime();
    void ReadVault();

    std::filesystem::path eventsVaultSavePath;
    double lastClockReading = 0;
    double sessionSeconds = 0;
    int currentSessionTime = 0;
    int currentSessionTimeRegisteredAsPlayTime = 0;
};

}  // namespace Vorlan
