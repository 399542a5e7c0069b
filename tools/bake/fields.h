#pragma once

#include <nlohmann/json_fwd.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Bake {

using Json = nlohmann::json;

/// Runs `read`, putting `where` in front of any error it throws.
auto Within(const std::string& where, const auto& read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw std::runtime_error(where + ": " + error.what());
    }
}

/// Reads an object's fields with their ranges checked, and remembers which, so that a misspelt one is an error.
class Fields {
public:
    explicit Fields(const Json& object);

    const Json* Find(const std::string& key);
    const Json& Get(const std::string& key);
    std::string Text(const std::string& key, const std::string& fallback = {});
    float Number(const std::string& key, float fallback, float least, float most);
    /// One number or a list; a note name stands for its frequency. Empty when absent.
    std::vector<float> Numbers(const std::string& key, float least, float most);
    /// Exactly two numbers, or zeros when absent.
    std::pair<float, float> Pair(const std::string& key, float mostFirst, float mostSecond);

    /// Throws when the object has a field that nothing asked for. A "note" is a comment.
    void RejectOthers() const;

private:
    const Json& object;
    std::set<std::string> asked;
};

}  // namespace Bake
