/*
 * Runs a queue of GET requests on a single worker thread, using libcurl. Get checks the address
 * and queues it with its callback. Work takes requests out in order, runs each through Transfer
 * and calls the callback with the result. The queue and the closing deadline are shared between
 * threads and guarded by one mutex, which is not held during a transfer or a callback, so a
 * callback may itself call Get.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <memory>

namespace Platform {
namespace {

constexpr auto kClosingTime = std::chrono::milliseconds(500);
constexpr int kPollMilliseconds = 50;

// The release function is part of the type, so a handle stores nothing but its pointer, and
// unique_ptr skips the release when that pointer is null.
template <class T, auto Release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

/// One part of an address as the transfer will read it; empty if the address is malformed.
std::string UrlPart(const std::string& url, CURLUPart part) {
    const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) || curl_url_get(parsed.get(), part, &text, 0))
        return "";
    // The text belongs to libcurl, so it is copied into the returned string before the temporary
    // handle frees it.
    return Handle<char, curl_free>(text).get();
}

bool IsLoopback(const std::string& url) {
    const std::string host = UrlPart(url, CURLUPART_HOST);
    const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

std::size_t Discard(char* /*bytes*/, std::size_t size, std::size_t count, void* /*context*/) {
    // Any other count would tell libcurl that the write had failed and end the transfer.
    return size * count;
}

HttpResult Transfer(CURLM* connections, const std::string& url, std::chrono::milliseconds timeout,
                    const std::function<bool()>& abandon) {
    const Handle<CURL, curl_easy_cleanup> request(curl_easy_init());
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name lookup that hangs.
    // An empty proxy also overrides one set in the environment, which could not reach this
    // machine's own loopback address.
    if (IsLoopback(url)) curl_easy_setopt(request.get(), CURLOPT_PROXY, "");

    curl_multi_add_handle(connections, request.get());
    int running = 0;
    // Each wait lasts at most 50 ms, so a closing client is noticed soon even when the network is
    // silent.
    while (curl_multi_perform(connections, &running) == CURLM_OK && running > 0 && !abandon()) {
        curl_multi_poll(connections, nullptr, 0, kPollMilliseconds, nullptr);
    }
    int messagesLeft = 0;
    const CURLMsg* done = curl_multi_info_read(connections, &messagesLeft);
    // No message means that the loop stopped before the transfer finished, which counts as
    // aborted.
    const CURLcode outcome = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(connections, request.get());
    // An HTTP error is still an answer: a 404 gives status 404 and no failure text, while a
    // timeout gives status 0 and a reason.
    return outcome == CURLE_OK ? HttpResult{static_cast<int>(status), ""} : HttpResult{0, curl_easy_strerror(outcome)};
}

}  // namespace

HttpClient::HttpClient(std::chrono::milliseconds timeout) : timeout(timeout) {
    // Not on the worker: the TLS library tidies up at exit, which must come after a static client has closed.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() {
    {
        const std::scoped_lock lock(mutex);
        deadline = Clock::now() + kClosingTime;
    }
    changed.notify_one();
    if (worker.joinable()) worker.join();
}

bool HttpClient::IsSafe(const std::string& url) {
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

bool HttpClient::Get(std::string url, Answer answer) {
    const std::scoped_lock lock(mutex);
    if (!IsSafe(url) || queue.size() >= kLongestQueue) return false;
    queue.push_back({std::move(url), std::move(answer)});
    // The thread starts with the first accepted request, so a client that never gets one has
    // nothing to join.
    if (!worker.joinable()) worker = std::thread(&HttpClient::Work, this);
    changed.notify_one();
    return true;
}

void HttpClient::Work() {
    const Handle<CURLM, curl_multi_cleanup> connections(curl_multi_init());
    while (const auto request = NextRequest()) {
        // Past the deadline, a request just taken from the queue is dropped without its callback
        // being called.
        if (IsOutOfTime()) break;
        request->answer(Transfer(connections.get(), request->url, timeout, [this] { return IsOutOfTime(); }));
    }
}

std::optional<HttpClient::Request> HttpClient::NextRequest() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return deadline || !queue.empty(); });
    // The wait ends on an empty queue only when closing, so nullopt is what ends the worker's
    // loop.
    if (queue.empty()) return std::nullopt;
    Request request = std::move(queue.front());
    queue.pop_front();
    return request;
}

bool HttpClient::IsOutOfTime() {
    const std::scoped_lock lock(mutex);
    return deadline && Clock::now() >= *deadline;
}

// For example, "a b&c" becomes "a%20b%26c".
std::string PercentEncode(std::string_view text) {
    if (text.empty()) return "";  // The library would take a length of 0 to mean "measure it".
    const Handle<char, curl_free> encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return encoded.get();
}

}  // namespace Platform
