#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The maker's game-data server. A report is one row of one of its tables; nothing waits for it or retries it.
namespace Vorlan::GameServer {

inline constexpr std::string_view serverFolderName = "jandor3dkyt";

struct Field {
    Field(std::string_view key, std::string_view value) : key(key), value(value) {}
    Field(std::string_view key, long long value) : key(key), value(std::to_string(value)) {}
    Field(std::string_view key, int value) : key(key), value(std::to_string(value)) {}

    std::string key;
    std::string value;
};

using Row = std::vector<Field>;

/// Sends nothing while no server is set, or for the device id "0".
void sendDataToServer(std::string_view tableName, std::string_view udid, const Row& row);

}  // namespace Vorlan::GameServer
