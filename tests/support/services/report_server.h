#pragma once

#include <memory>
#include <string>
#include <vector>

/// One request, as the game-data server would read it.
struct Report {
    std::string path;
    std::string query;  ///< As sent.

    /// In their order, joined by blanks.
    std::string Keys() const;
    /// Decoded.
    std::string Value(const std::string& key) const;
};

/// A real HTTP server on this machine, which the game's reports are pointed at for as long as it lives.
class ReportServer {
public:
    ReportServer();
    ~ReportServer();

    std::string Address() const;
    /// Everything that the game has sent since the last call, once it has all arrived.
    std::vector<Report> Take();

private:
    struct State;
    std::unique_ptr<State> state;
};
