#pragma once

#include <map>
#include <string>
#include <vector>

/// One line of the data folder's services.jsonl.
struct ServiceCall {
    std::string service;
    std::string name;
    std::map<std::string, std::string> parameters;  ///< Every value as text.
};

/// Reads back what the running game has asked of the stand-ins, oldest first. The services are "analytics", "adverts",
/// "vibration", "appMetrica", "review", "notifications", "links" and a few more.
namespace ServiceLog {

/// Of one service, or of all.
std::vector<ServiceCall> Calls(std::string_view service = "");
std::vector<std::string> Names(std::string_view service);
/// The names of the analytics events.
std::vector<std::string> Events();
/// How often that analytics event was logged.
int Count(std::string_view event);
/// The lengths of the one-shot vibrations, in milliseconds.
std::vector<int> Vibrations();
/// From now on, only later calls are answered.
void Forget();

}  // namespace ServiceLog
