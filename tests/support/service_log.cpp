/*
 * Reads the service log afresh from disk on each query and turns its lines into calls, which the
 * other functions filter down to names, counts or lengths. Forgetting leaves the file alone and
 * just moves the number of lines to skip.
 */
#include "support/service_log.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"

namespace ServiceLog {
namespace {

std::size_t forgotten = 0;

ServiceCall Parse(const std::string& line) {
    auto json = nlohmann::json::parse(line);
    ServiceCall call{json.at("service"), json.at("name")};
    for (const auto& [key, value] : json["parameters"].items()) {
        // A text is taken as it is, because dump() would put quotes around it; a number 7 becomes
        // "7".
        call.parameters[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return call;
}

}  // namespace

std::vector<ServiceCall> Calls(std::string_view service) {
    std::ifstream file(Engine::Application().dataFolder / "services.jsonl");
    std::vector<ServiceCall> calls;
    std::string line;
    for (std::size_t number = 0; std::getline(file, line); ++number) {
        if (number >= forgotten) calls.push_back(Parse(line));
    }
    std::erase_if(calls, [&](const ServiceCall& call) { return !service.empty() && call.service != service; });
    return calls;
}

std::vector<std::string> Names(std::string_view service) {
    std::vector<std::string> names;
    for (const ServiceCall& call : Calls(service)) names.push_back(call.name);
    return names;
}

std::vector<std::string> Events() {
    return Names("analytics");
}

int Count(std::string_view event) {
    return static_cast<int>(std::ranges::count(Events(), event));
}

std::vector<int> Vibrations() {
    std::vector<int> lengths;
    for (const ServiceCall& call : Calls("vibration")) {
        // Other vibration calls may carry a list such as "0,50,50,50", which stoi would read as 0.
        if (call.name == "vibrate") lengths.push_back(std::stoi(call.parameters.at("milliseconds")));
    }
    return lengths;
}

void Forget() {
    // Calls() already leaves out the forgotten lines, so its size is added: 3 forgotten and 2 new
    // ones make 5.
    forgotten += Calls().size();
}

}  // namespace ServiceLog
