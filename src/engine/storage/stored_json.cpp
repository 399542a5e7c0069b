#include <nlohmann/json.hpp>

#include "engine/storage/safe_file.h"

namespace Engine {
namespace {

constexpr int kDeepestNesting = 32;

/// Walks JSON text by its punctuation alone, telling `visit` each bracket and comma outside strings with its depth.
/// A line break ends a string, since none is valid in one: a lost quote then spoils one line only.
template <class Visit>
void ScanPunctuation(std::string_view text, Visit visit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            inString = c != '"' && c != '\n';
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            visit(i, ++depth);
        } else if (c == '}' || c == ']') {
            visit(i, depth--);
        } else if (c == ',') {
            visit(i, depth);
        }
    }
}

/// Adds the member that `piece` spells, if it spells one.
bool Rescue(Json& object, std::string_view piece) {
    const Json parsed = ParseUntrusted("{" + std::string(piece) + "}");
    if (parsed.is_object()) object.update(parsed);
    return parsed.is_object();
}

/// Adds each whole line of `piece` that spells a member. One indented more deeply belongs to a nested object.
void RescueLines(Json& object, std::string_view piece, std::size_t indent) {
    for (auto end = piece.find('\n'); end != std::string_view::npos; end = piece.find('\n')) {
        const std::string_view line = piece.substr(0, end);
        if (line.find('"') <= indent) Rescue(object, line.substr(0, line.find_last_not_of(", \r") + 1));
        piece.remove_prefix(end + 1);
    }
}

Json Salvage(std::string_view text) {
    const std::size_t firstKey = text.find('"');
    const std::size_t indent = firstKey - (text.rfind('\n', firstKey) + 1);
    Json object = Json::object();
    std::size_t start = 0;
    ScanPunctuation(text, [&](std::size_t at, int depth) {
        if (depth > 1) return;
        const std::string piece(text.substr(start, at - start));
        if (!Rescue(object, piece)) RescueLines(object, piece + '\n', indent);
        start = at + 1;
    });
    // The file was cut, or a stray bracket hides the rest. A last number that nothing follows may have lost digits.
    const std::string_view rest = text.substr(start);
    const bool endsInDigit = !rest.empty() && rest.back() >= '0' && rest.back() <= '9';
    if (endsInDigit || !Rescue(object, rest)) RescueLines(object, rest, indent);
    return object;
}

}  // namespace

Json ParseUntrusted(std::string_view text) {
    int deepest = 0;
    ScanPunctuation(text, [&](std::size_t, int depth) { deepest = std::max(deepest, depth); });
    return deepest > kDeepestNesting ? Json(Json::value_t::discarded) : Json::parse(text, nullptr, false);
}

Json ReadStoredObject(const std::filesystem::path& path) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return Json::object();
    const std::string text = ReadFile(path).value_or("");
    if (Json whole = ParseUntrusted(text); whole.is_object()) return whole;

    Json rescued = Salvage(text);
    KeepAside(path);
    if (!rescued.empty()) WriteStoredJson(path, rescued);
    return rescued;
}

std::string StoredText(const Json& value) {
    return value.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool WriteStoredJson(const std::filesystem::path& path, const Json& value) {
    return WriteFileSafely(path, StoredText(value));
}

}  // namespace Engine
