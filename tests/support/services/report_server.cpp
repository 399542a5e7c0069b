/*
 * Runs an HTTP server on a thread of its own, points the game's server address at it and collects
 * the path and raw query of the requests. The handler and the test share the list of reports under
 * a mutex. Taking the reports first sends an end mark through the game's own sender and waits
 * until that has arrived.
 */
#include "support/services/report_server.h"

#include <httplib.h>

#include <utility>

#include "frame/strings.h"
#include "platform/settings.h"
#include "telemetry/game_server.h"

std::string Report::Keys() const {
    std::string keys;
    for (const std::string& field : Strings::Split(query, "&")) keys += " " + field.substr(0, field.find('='));
    // Drops the blank in front of the first key.
    return keys.substr(1);
}

std::string Report::Value(const std::string& key) const {
    httplib::Params fields;
    httplib::detail::parse_query_text(query, fields);
    // "(none)" tells a missing field from one that was sent empty.
    return fields.contains(key) ? fields.find(key)->second : "(none)";
}

struct ReportServer::State {
    httplib::Server server;
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread;
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Report> reports;
};

ReportServer::ReportServer() : state(std::make_unique<State>()) {
    state->server.set_keep_alive_max_count(1).Get(".*", [this](const httplib::Request& request, httplib::Response&) {
        const std::scoped_lock lock(state->mutex);
        // Without a question mark, find() gives npos and adding 1 wraps to 0, so the whole target
        // is kept as the query.
        state->reports.push_back({request.path, request.target.substr(request.target.find('?') + 1)});
        state->arrived.notify_one();
    });
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
    // Set once the server is running, so no report can be sent to it too early.
    Platform::Settings().serverAddress = Address();
}

ReportServer::~ReportServer() {
    Platform::Settings().serverAddress.clear();
    // The thread sits in listen_after_bind() until the server stops, so joining first would hang.
    state->server.stop();
    state->thread.join();
}

std::string ReportServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(state->port);
}

std::vector<Report> ReportServer::Take() {
    // Reports leave in order, so once this one is here, all before it are.
    Vorlan::GameServer::sendDataToServer("end_mark", "test", {});
    std::unique_lock lock(state->mutex);
    const auto marked = [this] { return !state->reports.empty() && state->reports.back().path.ends_with("end_mark"); };
    if (!state->arrived.wait_for(lock, std::chrono::seconds(60), marked)) throw std::runtime_error("no report arrived");
    // Removes the end mark, which the test did not ask for.
    state->reports.pop_back();
    return std::exchange(state->reports, {});
}
