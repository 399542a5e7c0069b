/*
 * Checks which addresses the HTTP client accepts and how it copes with servers that refuse, stay
 * silent, send garbage or hang. `MuteServer` plays these parts on a real loopback socket, and
 * `Get` turns the client's callback into a future that a test can block on. The kernel completes
 * connections from the listen backlog, so a client connects even while nobody calls `accept`.
 */
#include "platform/http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <future>

namespace {

using namespace std::chrono_literals;
using Platform::HttpClient;
using Platform::HttpResult;

/// A port on this machine that takes connections and says nothing until told to.
class MuteServer {
public:
    MuteServer() {
        // The port stays zero, which asks the kernel for a free one.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(listener, generic, size) + listen(listener, 8) + getsockname(listener, generic, &size), 0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~MuteServer() { close(listener); }

    // Blocks in `accept` until a client connects, so the request must be under way before this is
    // called.
    void Say(std::string_view text) const {
        const int connection = accept(listener, nullptr, nullptr);
        send(connection, text.data(), text.size(), MSG_NOSIGNAL);
        close(connection);
    }

    std::string url;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
};

std::future<HttpResult> Get(HttpClient& client, const std::string& url) {
    // A promise can only be moved, so it is shared: the callback stays copyable and the promise
    // outlives this function.
    const auto result = std::make_shared<std::promise<HttpResult>>();
    EXPECT_TRUE(client.Get(url, [result](const HttpResult& answer) { result->set_value(answer); }));
    return result->get_future();
}

TEST(Http, PlainHttpIsForThisMachineOnly) {
    for (const char* url : {"https://data.example/", "http://localhost:80/", "http://127.0.0.2/", "http://[::1]:8/"}) {
        EXPECT_TRUE(HttpClient::IsSafe(url)) << url;
    }
    for (const char* url : {"http://data.example/", "http://127.0.0.1.data.example/", "http://localhost@data.example/",
                            "file:///etc/passwd", "ftp://localhost/", "data.example", ""}) {
        EXPECT_FALSE(HttpClient::IsSafe(url)) << url;
    }
}

TEST(Http, SilenceGarbageAndRefusalAreFailuresThatTheNextRequestSurvives) {
    HttpClient client(300ms);
    // The temporary server dies at the end of this statement, which leaves a port that refuses
    // connections.
    const std::string closedPort = MuteServer().url;
    EXPECT_EQ(Get(client, closedPort).get().status, 0);
    const MuteServer silent;
    EXPECT_EQ(Get(client, silent.url).get().status, 0);

    const MuteServer server;
    auto result = Get(client, server.url);
    server.Say("\x01\x02 not a web server\r\n\r\n");
    EXPECT_NE(result.get().failure, "");
}

TEST(Http, AHangingServerFillsOnlyABoundedQueueAndDoesNotHoldUpClosing) {
    const MuteServer server;
    // Declared outside the client's block, since callbacks may still write to it while the client
    // closes.
    std::atomic<std::size_t> answered = 0;
    std::size_t accepted = 0;
    {
        // Were closing to wait for a request, this test would never end.
        HttpClient client(24h);
        for (int i = 0; i < 500; ++i)
            accepted += client.Get(server.url, [&](const HttpResult&) { ++answered; }) ? 1 : 0;
    }
    EXPECT_GE(accepted, HttpClient::kLongestQueue);
    // The one extra is a request already taken off the queue and waiting on the server.
    EXPECT_LE(accepted, HttpClient::kLongestQueue + 1);
    EXPECT_LE(answered, 1u);
}

}  // namespace
