#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace Platform {

struct HttpResult {
    int status = 0;       ///< 0 when no answer came.
    std::string failure;  ///< Why none came. It never holds the address.
};

/// Sends GET requests one after the other on a thread of its own, and throws the answers' bodies away.
class HttpClient {
public:
    using Answer = std::function<void(const HttpResult&)>;

    static constexpr std::size_t kLongestQueue = 64;

    explicit HttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    /// Gives what is still waiting half a second, then drops it.
    ~HttpClient();

    /// Only https, or plain http to this machine, is safe.
    static bool IsSafe(const std::string& url);

    /// Returns at once: false if the address is not safe or the queue is full. `answer` runs on the client's thread.
    bool Get(std::string url, Answer answer);

private:
    using Clock = std::chrono::steady_clock;

    struct Request {
        std::string url;
        Answer answer;
    };

    void Work();
    std::optional<Request> NextRequest();
    bool IsOutOfTime();

    const std::chrono::milliseconds timeout;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Request> queue;
    std::optional<Clock::time_point> deadline;  ///< Set once the client is closing.
    std::thread worker;
};

/// Makes a text safe to stand as a value in a query.
std::string PercentEncode(std::string_view text);

}  // namespace Platform
