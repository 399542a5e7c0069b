#include "platform/desktop/stand_in.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/scheduler.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/safe_file.h"
#include "platform/settings.h"

using namespace Engine;

namespace Platform::StandIn {
namespace {

std::filesystem::path logFile;
std::ofstream logStream;

void DropOlderHalf() {
    const std::string text = ReadFile(logFile).value_or("");
    // With the limit of 1,048,576 bytes, a text of 1,048,000 is searched from byte 523,712, and
    // the rest of the line found there is dropped so that the kept part starts with a whole line.
    const auto cut = text.find('\n', text.size() - std::min(text.size(), kLargestLogBytes / 2));
    WriteFileSafely(logFile, cut == std::string::npos ? "" : text.substr(cut + 1));
    // OpenLog assigns logFile, so it gets a copy rather than a reference to logFile itself.
    OpenLog(std::filesystem::path(logFile));
}

void Append(const Json& call) {
    if (!logStream.is_open()) return;
    // Bytes that aren't valid UTF-8 are replaced; by default dump would throw on them.
    const std::string line = call.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    const auto size = static_cast<std::streamoff>(logStream.tellp());
    if (std::cmp_greater(size + std::ssize(line), kLargestLogBytes)) DropOlderHalf();
    // Read again, since cutting the log changes where the line starts.
    const auto start = static_cast<std::uintmax_t>(logStream.tellp());
    logStream << line << std::flush;
    if (logStream) return;
    // A full disk took part of the line, or none. That part is taken back, so that each line stays whole, and the
    // stream starts afresh so that nothing of this line waits in it.
    logStream.close();
    std::error_code ignored;
    std::filesystem::resize_file(logFile, start, ignored);
    OpenLog(std::filesystem::path(logFile));
}

Routine AnswerLater(float seconds, std::function<void()> answer) {
    co_await RealSeconds(seconds);
    answer();
}

}  // namespace

void OpenLog(const std::filesystem::path& file) {
    logFile = file;
    // With ate the position is at the end at once, so that Append's tellp gives the file's size
    // even before the first write.
    logStream = std::ofstream(file, std::ios::app | std::ios::ate);
}

Json ToJson(const Parameters& parameters) {
    Json object = Json::object();
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    }
    return object;
}

bool Record(std::string_view service, std::string_view name, const Parameters& parameters) {
    // Settings that list "links.open" as failing, for example, make Links::Open answer false.
    const bool works = !Settings().failing.contains(fmt::format("{}.{}", service, name));
    Json call = {{"service", service}, {"name", name}, {"time", static_cast<long long>(WallClock::Now())}};
    if (!parameters.empty()) call["parameters"] = ToJson(parameters);
    call["standIn"] = works ? "ok" : "failed";
    Append(call);
    return works;
}

void Later(float seconds, std::function<void()> answer) {
    static const Owner standIns;
    Scheduler::Start(&standIns, AnswerLater(seconds, std::move(answer)));
}

}  // namespace Platform::StandIn
