/*
 * Reports rows of data as GET requests to the configured server, with the table in the path and
 * the fields in the query. Nothing waits for the answer: it is only logged, and a failed report is
 * not repeated here.
 */
#include "telemetry/game_server.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "telemetry/logger.h"

namespace Vorlan::GameServer {
namespace {

std::string QueryValue(std::string value) {
    // Spaces are removed, not encoded: "a b&c" becomes "ab&c" and then "ab%26c".
    std::erase(value, ' ');
    return Platform::PercentEncode(value);
}

/// Runs on the HTTP client's thread.
void LogAnswer(const Platform::HttpResult& result) {
    // Status 0 means that no HTTP answer came, so the failure text is logged instead.
    if (result.status == 0) {
        Logger::LogFormat("\n Exception raised!\nMessage:{}\nStatus:{}", result.failure, result.status);
    } else {
        Logger::Log(result.status == 200 ? "Link hit is successfull" : result.status == 404 ? "NotFound" : "404");
    }
}

bool IsUsable(const std::string& address) {
    if (address.empty()) return false;
    if (Platform::HttpClient::IsSafe(address)) return true;
    static bool warned = false;
    // The exchange lets the warning through once per run, however many reports follow. An empty
    // address has already returned without one.
    if (!std::exchange(warned, true)) Engine::LogWarning("serverAddress is not an https address: no reports are sent.");
    return false;
}

}  // namespace

void sendDataToServer(std::string_view tableName, std::string_view udid, const Row& row) {
    const std::string& root = Platform::Settings().serverAddress;
    // An id of "0" sends nothing.
    if (udid == "0" || !IsUsable(root)) return;

    std::string url = fmt::format("{}{}{}/{}?udid={}", root, root.ends_with('/') ? "" : "/", serverFolderName,
                                  tableName, QueryValue(std::string(udid)));
    for (const Field& field : row) url += fmt::format("&{}={}", field.key, QueryValue(field.value));

    // Static, because the request outlives this call and its answer arrives on the client's
    // thread.
    static Platform::HttpClient client;
    if (!client.Get(std::move(url), LogAnswer)) Logger::Log("404");
}

}  // namespace Vorlan::GameServer
